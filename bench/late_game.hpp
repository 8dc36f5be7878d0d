#pragma once
// A late-game player for the benchmarks and the soak: the whole game scene on a fresh data
// folder, entered as a new player enters it, the Friend at rest, and both records filled as a
// long game fills them (a balance in the suffix range, every shop family bought, most Dreadlings
// beaten, skills, arena items, ranks and levels). The timed offers are sent far away so that no
// popup covers the screen being measured.
#include <filesystem>
#include <random>
#include <string>

#include "app/game_session.hpp"
#include "companion/ads_manager.hpp"
#include "companion/friend_manager.hpp"
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/player_reward_manager.hpp"
#include "core/random_upgrade.hpp"
#include "core/save_system.hpp"
#include "core/settings_manager.hpp"
#include "core/start_menu_manager.hpp"
#include "tests/app/friend_at_rest.hpp"

namespace bench {

// From the build's own record of the source tree: a compiler cache may hand out relative file names.
inline std::filesystem::path AssetsDir() { return std::filesystem::path(HI_SOURCE_DIR) / "assets"; }

// A data folder of its own, removed with the object.
struct TempFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("hi-bench-" + std::to_string(std::random_device{}()) + "-" + std::to_string(::getpid()));
    TempFolder() { std::filesystem::create_directories(path); }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Through the first start: the terms, the Friend's name, the game screen. Two frames.
inline void EnterGame(GameSession& session) {
    session.Frames(1);
    engine::Scene& scene = session.scene();
    PlayerData& data = *session.parts().data;
    if (data.startScreen != StartMenuManager::kGameScreen) {
        scene.FindObjectOfType<SettingsManager>()->AcepptPolity();
        auto& start = *scene.FindObjectOfType<StartMenuManager>();
        data.startScreen = StartMenuManager::kNameEntry;
        start.friendName->text = "Friend";
        start.StartGame();
        session.Frames(1);
    }
    constexpr float kAway = 1e9f;
    scene.FindObjectOfType<RandomUpgrade>()->randCooldown = kAway;
    scene.FindObjectOfType<PlayerRewardManager>()->randTime = kAway;
    scene.FindObjectOfType<AdsManager>()->rand = kAway;
}

inline void FriendAtRest(GameSession& session) { ::FriendAtRest(*session.parts().data, *session.parts().friendManager); }

// Both records as a long game leaves them. Silence, Reflex and the Friend still live, so no
// story hook takes the screen.
inline void FillLateRecords(GameSession& session) {
    PlayerData& d = *session.parts().data;
    SaveSystem& g = *session.parts().gameData;
    d.coins = 3.5e42;
    d.coinsCollected = 7e45;
    d.souls = 1e6;
    d.gems = 2.5e5;
    d.braveryAmount = 12;
    d.darkSanity = 4e18;
    d.fear = 3e9;
    for (int PlayerData::*level :
         {&PlayerData::clickUpgrade1Level, &PlayerData::clickUpgrade2Level, &PlayerData::clickUpgrade3Level,
          &PlayerData::clickUpgrade4Level, &PlayerData::clickUpgrade5Level, &PlayerData::productionUpgrade1Level,
          &PlayerData::productionUpgrade2Level, &PlayerData::productionUpgrade3Level, &PlayerData::clickCount1Level,
          &PlayerData::clickCount2Level, &PlayerData::monsterPenetration1Level, &PlayerData::monsterPenetration4Level,
          &PlayerData::bloodPotion1Level, &PlayerData::bloodPotion5Level, &PlayerData::clickBoost1Level})
        d.*level = 350;
    d.criticalChanceLevel = 400;
    d.boostChanceLevel = 120;
    d.clickLevel = d.productionLevel = d.braveryLevel = d.criticalLevel = 25;
    for (bool PlayerData::*dead :
         {&PlayerData::longFingerisAlive, &PlayerData::scarecrowAlive, &PlayerData::witchIsAlive, &PlayerData::draculaIsAlive,
          &PlayerData::edwardWoodsIsAlive, &PlayerData::fateIsAlive, &PlayerData::sabrinaIsAlive, &PlayerData::meowIsAlive,
          &PlayerData::hydraIsAlive, &PlayerData::hellknightIsAlive})
        d.*dead = false;
    for (bool PlayerData::*skill :
         {&PlayerData::everythingSeesIsBought, &PlayerData::batIsBought, &PlayerData::geniusBrainIsBought,
          &PlayerData::campFireIsBought, &PlayerData::theThiefIsBought, &PlayerData::tripleSixIsBought,
          &PlayerData::theMonsterIsBought, &PlayerData::braveHeartIsBought, &PlayerData::candleIsBought,
          &PlayerData::stalkerIsBought, &PlayerData::theDoorIsBought, &PlayerData::fingerIsBought})
        d.*skill = true;
    g.arenaPoints = 8e30;
    g.bloodPoints = 4e6;
    g.rank = 24;
    for (int SaveSystem::*item : {&SaveSystem::woodSword, &SaveSystem::scythe, &SaveSystem::stone, &SaveSystem::robe,
                                  &SaveSystem::dagger, &SaveSystem::candle, &SaveSystem::ring, &SaveSystem::orb})
        g.*item = 3;
    for (int SaveSystem::*level : {&SaveSystem::woodSwordLevel, &SaveSystem::scytheLevel, &SaveSystem::stoneLevel,
                                   &SaveSystem::robeLevel, &SaveSystem::daggerLevel, &SaveSystem::candleLevel})
        g.*level = 40;
    for (int SaveSystem::*level : {&SaveSystem::saciLevel, &SaveSystem::ghostLevel, &SaveSystem::bagHeadLevel})
        g.*level = 30;
    g.saciIsAlive = g.bagHeadIsAlive = false;
    g.achievSaci = g.achievBagHead = 1;
    g.tutorialArena01 = true;
}

// Both records a little short of Reflex, as a long night leaves them: every Dreadling before him
// beaten, his fight never opened, the lifetime sanity a little under his threshold and an income
// that closes the gap within minutes. The awakening waits for far more bravery than is held, so
// the run meets Reflex before any reset takes the night back.
inline void FillNearReflex(GameSession& session) {
    FillLateRecords(session);
    PlayerData& d = *session.parts().data;
    d.silenceIsAlive = false;
    for (int PlayerData::*beaten :
         {&PlayerData::achievLongFingers, &PlayerData::achievScarecrow, &PlayerData::achievMorgana, &PlayerData::achievDracula,
          &PlayerData::achievEdward, &PlayerData::achievFate, &PlayerData::achievSabrina, &PlayerData::achievMeow,
          &PlayerData::achievHydra, &PlayerData::achievHellknight, &PlayerData::achievSilence})
        d.*beaten = 1;
    d.coinsCollected = 9.5e81;
    d.coins = 5e80;
    d.gems = 1e39;  // some 1e79 sanity a second
    d.lastBravery = 1e78;
    d.lastAwake = 1e37;
    d.braveryAmount = 240;
    d.awakeningAmount = 9;
    // Points spent as they came: the record's hoard would buy item levels far past this night.
    session.parts().gameData->arenaPoints = 2e6;
    // The arena's runs are open from the start; the Friend shows the way there only once it is gone.
    session.parts().gameData->tutorialArena01 = false;
}

// A late-game session at its main screen, a few frames in.
struct LateGame {
    TempFolder folder;
    GameSession session;
    explicit LateGame(double dt = 1.0 / 144)
        : session(GameConfig{folder.path, AssetsDir(), 1}, dt) {
        EnterGame(session);
        FriendAtRest(session);
        FillLateRecords(session);
        session.Frames(10);
    }
    IdleGame& game() { return *session.parts().game; }
    PlayerData& data() { return *session.parts().data; }
    SaveSystem& gameData() { return *session.parts().gameData; }
};

}  // namespace bench
