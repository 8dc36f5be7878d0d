#include "core/rate_manager.hpp"

#include "core/popup_queue.hpp"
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
    if (gameData->noThanksRateUs) return;
    engine::Node* box = &rateBox->node();
    // Answered meanwhile (at an earlier victory's prompt): not asked again.
    ShowInTurn(queue, box, [this, box] { SetShown(box, !gameData->noThanksRateUs); });
}
