#pragma once
// The composition root's pieces: one builder per subsystem, each in its own file. BuildGameScene
// calls them in the start order below; a builder creates its subsystem's managers, wires them to
// the records, the driver and the managers built before it (a later subsystem wires itself into
// an earlier one, never the other way), builds its screens and adds their rows to the screen
// table. A manager that a later builder needs goes into SceneBuild.
#include "engine/audio.hpp"
#include "engine/scene.hpp"

struct GameConfig;
class ScreenTable;
class IdleGame;
class PlayerData;
class SaveSystem;
class SoundManager;
class MusicManager;
class OfflineManager;
class PopupQueue;
class StartMenuManager;
class SettingsManager;
class BraveryManager;
class UpgradeManager;
class GameProgressManager;
class BossFightManager;
class BossProgressBar;
class UnderworldManager;
class FriendManager;
class OfferTurns;

// The order components start and run in. The records and the audio are ready before the
// driver starts; the title starts before the driver loads the records, so a returning
// player's saved state skips it. Components of equal order start in the order they were made,
// that is in the order of the builders.
enum StartOrder : int {
    kRecords = -100,
    kAudio = -50,
    kStartMenu = -10,
    kBeforeDriverQuit = -5,  // quit work that the driver's quit save must see
    kDriver = 0,
    kManagers = 20,
};

// What the builders share: the scene, its canvases and the managers built so far.
struct SceneBuild {
    engine::Scene& scene;
    const GameConfig& config;
    ScreenTable* screens = nullptr;

    // Canvases, in draw order: every screen, the boss fights over them, the popups over all.
    engine::Node* canvas = nullptr;       // "MainCanvas"
    engine::Node* fightCanvas = nullptr;  // "FightCanvas"
    engine::Node* overlay = nullptr;      // "OverlayCanvas"
    OfferTurns* offerTurns = nullptr;     // the timed offers' layer on the overlay and their turns
    PopupQueue* popupQueue = nullptr;     // popups opened together wait in line

    // Core.
    PlayerData* data = nullptr;
    SaveSystem* gameData = nullptr;
    IdleGame* game = nullptr;
    SoundManager* sound = nullptr;
    MusicManager* music = nullptr;
    OfflineManager* offline = nullptr;
    StartMenuManager* startMenu = nullptr;
    SettingsManager* settings = nullptr;
    // Progression.
    BraveryManager* bravery = nullptr;
    UpgradeManager* upgrades = nullptr;
    GameProgressManager* progress = nullptr;
    // Bosses.
    BossFightManager* bossFight = nullptr;
    BossProgressBar* bossProgressBar = nullptr;
    // Worlds.
    UnderworldManager* underworld = nullptr;
    // Companion.
    FriendManager* friendManager = nullptr;
};

// A manager on a node of its own, named after its class.
template <class T>
T& Manager(engine::Scene& scene, const char* name, int order = kManagers) {
    T& c = scene.CreateNode(name).AddComponent<T>();
    c.executionOrder = order;
    return c;
}

// The two mixers: effects and music each have their own level.
constexpr const char* kEffectsMixer = "effects";
constexpr const char* kMusicMixer = "music";

// An audio manager on a node of its own that carries its audio source, playing through a mixer.
template <class T>
T& WithSource(engine::Scene& scene, const char* name, const char* mixer) {
    engine::Node& n = scene.CreateNode(name);
    n.AddComponent<engine::AudioSource>().output = &scene.audio().Mixer(mixer);
    T& c = n.AddComponent<T>();
    c.executionOrder = kAudio;
    return c;
}

// In start order. The core comes first (records, audio, driver, the canvases, the main screen
// and the header) and closes the build with what lies over every screen (the header on top,
// the popups, the transition page and the front door).
void BuildCore(SceneBuild& b);
void BuildProgression(SceneBuild& b);
void BuildBosses(SceneBuild& b);
void BuildWorlds(SceneBuild& b);
void BuildArena(SceneBuild& b);
void BuildCompanion(SceneBuild& b);
void FinishCore(SceneBuild& b);
