#include "core/rate_manager.hpp"

#include "core/save_system.hpp"
#include "core/store_page.hpp"

void RateBox::RateNow() {
    OpenStorePage(scene());
    SetShown(&node(), false);
    gameData->noThanksRateUs = true;
    gameData->SaveGameValues();
}

void RateBox::NoThanks() {
    gameData->noThanksRateUs = true;
    gameData->SaveGameValues();
    SetShown(&node(), false);
}

// Asked again at the next qualifying victory.
void RateBox::Later() { SetShown(&node(), false); }

void RateManager::OpenTab() {
    if (!gameData->noThanksRateUs) SetShown(&rateBox->node(), true);
}
