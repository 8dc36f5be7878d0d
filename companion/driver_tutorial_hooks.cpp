#include "companion/driver_tutorial_hooks.hpp"

#include "bosses/boss_fight_manager.hpp"
#include "companion/achiev_manager.hpp"
#include "companion/final_fight_lessons.hpp"
#include "companion/friend_manager.hpp"
#include "companion/tutorial_steps.hpp"
#include "core/driver_hooks.hpp"
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/popup_queue.hpp"
#include "core/screen_table.hpp"

namespace {

// The boss lesson, offered on the main screen once a million sanity is collected.
void BossLesson(const FriendLessonParts& p, const engine::Node* mainScreen) {
    PlayerData& d = *p.game.data;
    if (!Shown(mainScreen)) return;
    if (d.coinsCollected >= HugeNumber(1000000) && d.questDamage == 1.0 && !d.isDev && d.achievCoins01 == 0) {
        p.friendManager.ChangeTutorialProgress(tutorial::kBossTutorial);
        d.questDamage = 2.0;
    }
}

void AutosavePrompts(const FriendLessonParts& p, const engine::Node* upgradeScreen) {
    const PlayerData& d = *p.game.data;
    // The prompts wait for the first lessons to end and then for the Friend to be at rest: a hint
    // opens the upgrade screen, which sends the Friend to rest in the middle of a lesson (the boss
    // lesson, offered at the same million of sanity as the first hint, was lost for good).
    if (!d.tutorialFinished || d.tutorialProgress != tutorial::kIdle) return;
    // Nor do they open over a victory's souls or the rating prompt: they wait for a later tick.
    if (p.popups.Busy()) return;
    struct Prompt {
        bool due;
        int step;
    };
    const Prompt prompts[] = {
        {d.achievLongFingers == 0 && d.coinsCollected >= HugeNumber(1e6) && d.clickBoost1Level == 0,
         tutorial::kTapBoostHint},
        {d.achievLongFingers == 0 && d.coinsCollected >= HugeNumber(5e6) && d.bloodPotion1Level == 0,
         tutorial::kBloodPotionHint},
        {d.achievScarecrow == 0 && d.coinsCollected >= HugeNumber(1e9) && d.criticalChanceLevel == 0,
         tutorial::kCriticalHint},
    };
    // Each prompt opens the upgrade screen, so a later one of the same tick finds it shown. None
    // pulls the player out of a fight: it waits for the next autosave after it.
    const bool fighting = Shown(p.bossFight.bossFightsCanvas);
    for (const Prompt& prompt : prompts) {
        if (!prompt.due || Shown(upgradeScreen) || d.isDev || fighting) continue;
        p.game.ChangeTabs("upgrade");
        p.achievements.ClosePopup();
        p.friendManager.ChangeTutorialProgress(prompt.step);
    }
    if (d.achievLongFingers == 1 && d.coins >= HugeNumber(15e6) && d.achievScarecrow == 0 && d.braveryAmount == 0 &&
        !fighting)
        p.friendManager.ChangeTutorialProgress(tutorial::kFirstBravery);
}

// A game whose first lessons were never finished runs them again from the welcome.
void FirstLessonsAgain(const FriendLessonParts& p) {
    IdleGame& game = p.game;
    PlayerData& d = *game.data;
    if (!d.tutorialFinished && !game.inTutorial && !d.isDev) {
        p.friendManager.ChangeTutorialProgress(tutorial::kWelcome);
        d.coinsCollected = HugeNumber(0);
        d.coins = HugeNumber(0);
        d.productionUpgrade1Level = 0;
        d.clickUpgrade1Level = 0;
        d.coinsClickValue = HugeNumber(1);
        game.inTutorial = true;
        for (bool PlayerData::*flag :
             {&PlayerData::tutorial_upgrade04Check, &PlayerData::tutorial_upgradeCheck, &PlayerData::tutorial_skillTreeCheck,
              &PlayerData::tutorial_awakeningCheck, &PlayerData::tutorial_monsterShopCheck,
              &PlayerData::tutorial_braveryCheck, &PlayerData::tutorial_skillTreeCheck2,
              &PlayerData::tutorial_awakeningCheck2, &PlayerData::tutorial_monsterShopCheck2,
              &PlayerData::tutorial_braveryCheck2, &PlayerData::tutorial_upgrade02Check})
            d.*flag = false;
    }
}

}  // namespace

void RegisterDriverTutorialHooks(DriverHooks& hooks, const FriendLessonParts& parts) {
    const engine::Node* mainScreen = parts.screens.Canvas("main");
    const engine::Node* upgradeScreen = parts.screens.Canvas("upgrade");
    const engine::Node* underworldScreen = parts.screens.Canvas("under");
    hooks.afterHeaderTexts.push_back([parts, mainScreen] { BossLesson(parts, mainScreen); });
    hooks.afterAutosave.push_back([parts, upgradeScreen] { AutosavePrompts(parts, upgradeScreen); });
    hooks.afterIncome.push_back([parts] { FinalTalkAndFight(parts); });
    hooks.afterIncome.push_back([parts] { FirstLessonsAgain(parts); });
    hooks.afterIncome.push_back([parts, underworldScreen] { ArenaLesson(parts, underworldScreen); });
    hooks.afterTapCredit.push_back([&d = *parts.game.data, &f = parts.friendManager] {
        if (d.coinsCollected >= 10 && d.tutorialProgress == tutorial::kFirstTaps) f.TutorialManager();
    });
}

std::function<void()> BeginTutorial(PlayerData& data, FriendManager& friendManager) {
    return [&d = data, &f = friendManager] {
        if (d.tutorialProgress == tutorial::kNotStarted && !d.inTutorial) d.tutorialProgress = tutorial::kWelcome;
        f.TutorialManager();
    };
}
