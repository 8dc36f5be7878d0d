#pragma once
// The composition root: builds the game scene the way a scene file would, with every manager,
// every screen and the references between them, and the order the components start in.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/scene.hpp"
#include "engine/sound_recipes.hpp"
#include "engine/sprite_recipes.hpp"

class IdleGame;
class PlayerData;
class SaveSystem;
class SoundManager;
class MusicManager;
class FriendManager;
class BossFightManager;
class UnderworldManager;

struct GameConfig {
    std::filesystem::path dataDir;    // the app's data folder: "/SaveFile" is dataDir/SaveFile
    std::filesystem::path assetsDir;  // holds lang/<Language>/<area>.txt
    std::optional<uint64_t> seed;     // fixed random numbers (tests, scripted runs)
    double clockAheadSeconds = 0;     // the game's clock runs this far ahead of the system's
    bool webTime = false;             // the daily reward asks the web time service (the window game)
};

// What the runner and the tests reach into; the scene owns them all.
struct GameParts {
    IdleGame* game = nullptr;
    PlayerData* data = nullptr;
    SaveSystem* gameData = nullptr;
    SoundManager* sound = nullptr;
    MusicManager* music = nullptr;
    FriendManager* friendManager = nullptr;
    BossFightManager* bossFight = nullptr;
    UnderworldManager* underworld = nullptr;
};

// Provides the services and builds the whole game scene into scene.
GameParts BuildGameScene(engine::Scene& scene, const GameConfig& config);
// Every subsystem's sprite and sound rows (<subsystem>/recipes.cpp), which the front end draws
// and plays from: the books the scene is given.
void AddGameRecipes(engine::SpriteBook& sprites, engine::SoundBook& sounds);

// The folder with the game's assets: "assets" beside the executable, else the fallback (the
// source tree's assets folder, given at build time).
std::filesystem::path FindAssetsDir(const std::filesystem::path& executable, const std::filesystem::path& fallback);
// The data folder of the window game: $XDG_DATA_HOME/night-sanity, else ~/.local/share/night-sanity.
std::filesystem::path DefaultDataDir();
