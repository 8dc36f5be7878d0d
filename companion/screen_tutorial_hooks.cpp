#include "companion/screen_tutorial_hooks.hpp"

#include "companion/friend_manager.hpp"
#include "companion/tutorial_steps.hpp"
#include "core/player_data.hpp"
#include "core/screen_table.hpp"

using namespace tutorial;

void RegisterScreenTutorialHooks(ScreenTable& screens, FriendManager& friendManager, PlayerData& data) {
    FriendManager& f = friendManager;
    PlayerData& d = data;
    // Each rule reads the step and the sanity collected as the screen opens.
    screens.OnOpen("upgrade", [&f, &d] {
        f.ChangeTutorialProgress(d.tutorialProgress == kUpgradeIntro ? kUpgradeShown : kIdle);
    });
    screens.OnOpen("bravery", [&f, &d] {
        if (!d.tutorial_braveryCheck) f.ChangeTutorialProgress(kBravery);
        if (d.tutorialProgress == kIdle && d.coinsCollected >= HugeNumber(1e6) && !d.tutorial_braveryIsReadyCheck)
            f.ChangeTutorialProgress(kBraveryReady);
    });
    screens.OnOpen("under", [&f, &d] {
        const HugeNumber collected = d.coinsCollected;
        if (d.tutorialProgress == kIdle && !d.tutorial_underworldCheck && collected <= HugeNumber(1e12))
            f.ChangeTutorialProgress(kUnderworld);
        if (d.tutorialProgress == kIdle && collected >= HugeNumber(1e12) && !d.tutorial_darkWorldCheck)
            f.ChangeTutorialProgress(kDarkWorld);
    });
    screens.OnOpen("awakening", [&f, &d] {
        if (!d.tutorial_awakeningCheck) f.ChangeTutorialProgress(kAwakening);
    });
    screens.OnOpen("achievement", [&f, &d] {
        if (d.tutorialProgress == kIdle && !d.tutorial_achievCheck) f.ChangeTutorialProgress(kAchievements);
    });
    screens.OnOpen("boss", [&f, &d] {
        if (d.coinsCollected < HugeNumber(1e7) && d.tutorialProgress == kIdle && !d.tutorial_bossScreenCheck)
            f.ChangeTutorialProgress(kBossScreen);
    });
    screens.OnOpen("monster", [&f, &d] {
        if (!d.tutorial_monsterShopCheck) f.ChangeTutorialProgress(kMonsterShop);
    });
    screens.OnOpen("prime", [&f, &d] {
        if (!d.tutorial_skillTreeCheck) f.ChangeTutorialProgress(kSkillTree);
    });
}
