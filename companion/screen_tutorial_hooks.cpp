#include "companion/screen_tutorial_hooks.hpp"

#include "bosses/boss_screen_manager.hpp"
#include "companion/achiev_manager.hpp"
#include "companion/friend_manager.hpp"
#include "companion/tutorial_steps.hpp"
#include "core/idle_game.hpp"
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

void RegisterBossScreenTutorialHooks(BossScreenManager& bossScreen, IdleGame& game, FriendManager& friendManager,
                                     AchievManager& achievements) {
    FriendManager& f = friendManager;
    PlayerData& d = *game.data;
    // The Friend marks the boss introduced when it shows the step, so this runs once. It waits
    // for the Friend to finish a line: the boss lesson goes on over this screen.
    bossScreen.whileEntryOpen = [&f, &d](const BossRow& boss) {
        if (boss.introduced && !(d.*boss.introduced) && !f.Speaking()) f.ChangeTutorialProgress(boss.introductionStep);
    };
    bossScreen.lessonBeforeSplashArt = [&game, &f, &achievements, &d](const BossRow& boss) {
        // A new player who meets Longfingers without the first penetration is shown the upgrade first.
        if (boss.id == Boss::Longfingers && d.achievLongFingers == 0 && d.coinsCollected >= HugeNumber(1e7) &&
            d.monsterPenetration1Level == 0 && !Shown(game.scene().Get<ScreenTable>().Canvas("upgrade")) && !d.isDev) {
            game.ChangeTabs("upgrade");
            SetShown(game.backHeader, false);
            SetShown(game.header, false);
            achievements.ClosePopup();
            f.ChangeTutorialProgress(kPenetrationHint);
            return true;
        }
        // Fate waits until the Friend has told of the Monster World.
        if (boss.id == Boss::Fate && d.minigameCoins == 0) {
            f.ChangeTutorialProgress(kMonsterWorldIntro);
            return true;
        }
        return false;
    };
}
