/*
 * Compares flags of the player's record with what is on screen and, when the story is due to go
 * on, moves the tutorial or opens a fight.
 */
#include "companion/final_fight_lessons.hpp"

#include "bosses/boss_fight_manager.hpp"
#include "companion/friend_manager.hpp"
#include "companion/tutorial_steps.hpp"
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"

void FinalTalkAndFight(const FriendLessonParts& p) {
    IdleGame& game = p.game;
    PlayerData& d = *game.data;
    if (!d.reflexIsAlive && !d.dialogueFinished && d.friendIsAlive && !game.inDialogue) {
        p.friendManager.ChangeTutorialProgress(tutorial::kReflexDefeated);
        // Blocks the condition above while it stays set, so the next check does not start the talk
        // over.
        game.inDialogue = true;
    }
    // The canvas test keeps a fight already on screen from being opened again.
    if (!d.reflexIsAlive && d.dialogueFinished && !Shown(p.bossFight.bossFightsCanvas) && d.friendIsAlive) {
        d.nightCoins = HugeNumber(0);
        p.bossFight.ReturnButton("friend");
    }
}

void ArenaLesson(const FriendLessonParts& p, const engine::Node* underworldScreen) {
    const PlayerData& d = *p.game.data;
    if (!d.friendIsAlive && !p.game.gameData->tutorialArena01 && !Shown(underworldScreen))
        p.friendManager.ChangeTutorialProgress(tutorial::kArena);
}
