#include "companion/screen_tutorial_hooks.hpp"

#include "companion/friend_manager.hpp"
#include "core/player_data.hpp"
#include "core/screen_table.hpp"

namespace {
// Tutorial steps that explain a screen on its first visit.
constexpr int kStepUpgradeIntro = 5;
constexpr int kStepUpgradeShown = 6;
constexpr int kStepIdle = 8;
constexpr int kStepSkillTree = 9;
constexpr int kStepAwakening = 11;
constexpr int kStepMonsterShop = 14;
constexpr int kStepUnderworld = 15;
constexpr int kStepAchievements = 16;
constexpr int kStepBossScreen = 17;
constexpr int kStepBravery = 19;
constexpr int kStepDarkWorld = 27;
constexpr int kStepBraveryReady = 75;
}  // namespace

void RegisterScreenTutorialHooks(ScreenTable& screens, FriendManager& friendManager, PlayerData& data) {
    FriendManager& f = friendManager;
    PlayerData& d = data;
    // Each rule reads the step and the sanity collected as the screen opens.
    screens.OnOpen("upgrade", [&f, &d] {
        f.ChangeTutorialProgress(d.tutorialProgress == kStepUpgradeIntro ? kStepUpgradeShown : kStepIdle);
    });
    screens.OnOpen("bravery", [&f, &d] {
        if (!d.tutorial_braveryCheck) f.ChangeTutorialProgress(kStepBravery);
        if (d.tutorialProgress == kStepIdle && d.coinsCollected >= HugeNumber(1e6) && !d.tutorial_braveryIsReadyCheck)
            f.ChangeTutorialProgress(kStepBraveryReady);
    });
    screens.OnOpen("under", [&f, &d] {
        const HugeNumber collected = d.coinsCollected;
        if (d.tutorialProgress == kStepIdle && !d.tutorial_underworldCheck && collected <= HugeNumber(1e12))
            f.ChangeTutorialProgress(kStepUnderworld);
        if (d.tutorialProgress == kStepIdle && collected >= HugeNumber(1e12) && !d.tutorial_darkWorldCheck)
            f.ChangeTutorialProgress(kStepDarkWorld);
    });
    screens.OnOpen("awakening", [&f, &d] {
        if (!d.tutorial_awakeningCheck) f.ChangeTutorialProgress(kStepAwakening);
    });
    screens.OnOpen("achievement", [&f, &d] {
        if (d.tutorialProgress == kStepIdle && !d.tutorial_achievCheck) f.ChangeTutorialProgress(kStepAchievements);
    });
    screens.OnOpen("boss", [&f, &d] {
        if (d.coinsCollected < HugeNumber(1e7) && d.tutorialProgress == kStepIdle && !d.tutorial_bossScreenCheck)
            f.ChangeTutorialProgress(kStepBossScreen);
    });
    screens.OnOpen("monster", [&f, &d] {
        if (!d.tutorial_monsterShopCheck) f.ChangeTutorialProgress(kStepMonsterShop);
    });
    screens.OnOpen("prime", [&f, &d] {
        if (!d.tutorial_skillTreeCheck) f.ChangeTutorialProgress(kStepSkillTree);
    });
}
