#pragma once
// The Friend as a player past the tutorial leaves it: the tutorial and the boss tutorial
// finished, every screen already explained, the panel closed. Shared by the tests' fixture and
// the benchmarks.
#include "companion/friend_manager.hpp"
#include "core/player_data.hpp"

inline void FriendAtRest(PlayerData& d, FriendManager& friendManager) {
    d.tutorialFinished = true;
    d.questDamage = 3.0;
    d.bossSkipTutorial = true;
    for (bool PlayerData::*seen :
         {&PlayerData::tutorial_upgradeCheck, &PlayerData::tutorial_upgrade02Check, &PlayerData::tutorial_upgrade03Check,
          &PlayerData::tutorial_upgrade04Check, &PlayerData::tutorial_skillTreeCheck, &PlayerData::tutorial_skillTreeCheck2,
          &PlayerData::tutorial_awakeningCheck, &PlayerData::tutorial_awakeningCheck2, &PlayerData::tutorial_monsterShopCheck,
          &PlayerData::tutorial_monsterShopCheck2, &PlayerData::tutorial_underworldCheck, &PlayerData::tutorial_darkWorldCheck,
          &PlayerData::tutorial_achievCheck, &PlayerData::tutorial_bossScreenCheck, &PlayerData::tutorial_braveryCheck,
          &PlayerData::tutorial_braveryCheck2, &PlayerData::tutorial_braveryIsReadyCheck})
        d.*seen = true;
    friendManager.ChangeTutorialProgress(8);
}
