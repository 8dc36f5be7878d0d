#include "bosses/boss_tutorial.hpp"

#include "core/player_data.hpp"

// Time comes back once, as the overlay closes: setting it every frame would undo Silence's
// doubled time and anything else that slows or speeds the game.
void BossTutorial::Update() {
    const bool dismissed = data->bossSkipTutorial || data->bossDontShowAgain;
    const bool show = Shown(bossGroup) && !dismissed;
    SetShown(tutorialGroup, show);
    if (show) {
        scene().time.timeScale = 0;
        holding_ = true;
    } else if (holding_) {
        scene().time.timeScale = 1;
        holding_ = false;
    }
}

void BossTutorial::SkipOrDontShow(const std::string& type) {
    if (type == "skip") data->bossSkipTutorial = true;
    else if (type == "dontShow") data->bossDontShowAgain = true;
}
