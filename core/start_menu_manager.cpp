#include "core/start_menu_manager.hpp"

#include "core/player_data.hpp"

namespace {
constexpr int kGameScreen = 2;
}

void StartMenuManager::Start() {
    if (!data->termsAndPolityIsAgreed) NewGame();
    data->startScreen = kGameScreen;
}

void StartMenuManager::NewGame() {
    data->Reset();
    for (bool PlayerData::*alive :
         {&PlayerData::longFingerisAlive, &PlayerData::scarecrowAlive, &PlayerData::witchIsAlive,
          &PlayerData::draculaIsAlive, &PlayerData::edwardWoodsIsAlive, &PlayerData::fateIsAlive,
          &PlayerData::sabrinaIsAlive, &PlayerData::meowIsAlive, &PlayerData::hydraIsAlive,
          &PlayerData::hellknightIsAlive, &PlayerData::silenceIsAlive, &PlayerData::reflexIsAlive,
          &PlayerData::friendIsAlive})
        data->*alive = true;
    for (auto* cards : {&data->monsterUpgrades, &data->monsterUpgrades02, &data->monsterUpgrades03,
                        &data->monsterUpgrades04, &data->monsterUpgrades05})
        cards->assign(14, false);
    for (bool PlayerData::*story :
         {&PlayerData::storyLongfingers, &PlayerData::storyScarecrow, &PlayerData::storyMorgana,
          &PlayerData::storyDracula, &PlayerData::storyEdward, &PlayerData::storyFate, &PlayerData::storySabrina,
          &PlayerData::storyMeow, &PlayerData::storyHydra, &PlayerData::storyHellknight, &PlayerData::storySilence,
          &PlayerData::storyReflex, &PlayerData::storyFriend})
        data->*story = false;
    data->souls = HugeNumber(1);
    data->termsAndPolityIsAgreed = true;
}
