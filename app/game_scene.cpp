#include "app/game_scene.hpp"

#include <cstdlib>

#include "arena/arena_manager.hpp"
#include "arena/arena_shop_manager.hpp"
#include "bosses/boss_fight_manager.hpp"
#include "bosses/boss_screen_manager.hpp"
#include "bosses/screen_views.hpp"
#include "companion/achiev_manager.hpp"
#include "companion/friend_help.hpp"
#include "companion/friend_manager.hpp"
#include "companion/friend_sound_manager.hpp"
#include "companion/screen_views.hpp"
#include "companion/story_manager.hpp"
#include "core/front_door.hpp"
#include "core/front_door_views.hpp"
#include "core/idle_game.hpp"
#include "core/music_manager.hpp"
#include "core/economy_views.hpp"
#include "core/offline_manager.hpp"
#include "core/player_data.hpp"
#include "persistence/vaultize.hpp"
#include "core/popup_text_manager.hpp"
#include "core/save_system.hpp"
#include "core/screen_views.hpp"
#include "core/settings_manager.hpp"
#include "core/sound_manager.hpp"
#include "core/start_menu_manager.hpp"
#include "core/theme.hpp"
#include "core/ui_kit.hpp"
#include "engine/audio.hpp"
#include "engine/datetime.hpp"
#include "engine/localization.hpp"
#include "engine/platform.hpp"
#include "engine/files.hpp"
#include "engine/random.hpp"
#include "engine/save_file.hpp"
#include "engine/settings.hpp"
#include "progression/automator_manager.hpp"
#include "progression/awakening_manager.hpp"
#include "progression/bravery_ads_manager.hpp"
#include "progression/bravery_manager.hpp"
#include "progression/game_progress_manager.hpp"
#include "progression/screen_views.hpp"
#include "progression/upgrade_manager.hpp"
#include "worlds/monster_shop_manager.hpp"
#include "worlds/screen_views.hpp"
#include "worlds/underworld_manager.hpp"

namespace {

// The order components start and run in. The records and the audio are ready before the
// driver starts; the title starts before the driver loads the records, so a returning
// player's saved state skips it.
enum StartOrder : int {
    kRecords = -100,
    kAudio = -50,
    kStartMenu = -10,
    kDriver = 0,
    kManagers = 20,
};

// The system's clock moved ahead, so a scripted run can come back "an hour later".
class AheadClock : public engine::Clock {
public:
    explicit AheadClock(double seconds) : ahead_(engine::TimeSpan::FromSeconds(seconds)) {}
    engine::DateTime Now() const override { return system_.Now() + ahead_; }

private:
    engine::SystemClock system_;
    engine::TimeSpan ahead_;
};

void ProvideServices(engine::Scene& scene, const GameConfig& config) {
    auto folder = std::make_shared<engine::DataFolder>(config.dataDir);
    auto settings = std::make_shared<engine::Settings>(folder);
    scene.Provide(settings);
    scene.Provide(std::make_shared<engine::FileSaver>(folder, engine::SaveFileKeyFromSettings(*settings)));
    scene.Provide(folder);
    scene.Provide(std::make_shared<persistence::Vaultize>(scene, persistence::VaultizerSettings{}, folder));
    scene.Provide(std::make_shared<engine::Localization>(config.assetsDir / "lang"));
    scene.Provide(config.seed ? std::make_shared<engine::Random>(*config.seed) : std::make_shared<engine::Random>());
    if (config.clockAheadSeconds > 0)
        scene.Provide<engine::Clock>(std::make_shared<AheadClock>(config.clockAheadSeconds));
    else
        scene.Provide<engine::Clock>(std::make_shared<engine::SystemClock>());
    scene.Provide(std::make_shared<engine::Platform>());
}

template <class T>
T& Manager(engine::Scene& scene, const char* name, int order = kManagers) {
    T& c = scene.CreateNode(name).AddComponent<T>();
    c.executionOrder = order;
    return c;
}

// An audio manager on a node of its own that carries its audio source.
template <class T>
T& WithSource(engine::Scene& scene, const char* name) {
    engine::Node& n = scene.CreateNode(name);
    n.AddComponent<engine::AudioSource>();
    T& c = n.AddComponent<T>();
    c.executionOrder = kAudio;
    return c;
}

}  // namespace

GameParts BuildGameScene(engine::Scene& scene, const GameConfig& config) {
    ProvideServices(scene, config);
    GameParts parts;

    // The records.
    PlayerData& data = Manager<PlayerData>(scene, "PlayerData", kRecords);
    data.Reset();  // a fresh install has no save: the scene's values are the new game's
    SaveSystem& gameData = Manager<SaveSystem>(scene, "SaveSystem", kRecords);

    // Sound and music.
    SoundManager& sound = WithSource<SoundManager>(scene, "SoundManager");
    sound.data = &data;
    MusicManager& music = WithSource<MusicManager>(scene, "MusicManager");
    music.data = &data;
    WithSource<FriendSoundManager>(scene, "FriendSoundManager");

    // The driver and its neighbours.
    engine::Node& gameManager = scene.CreateNode("GameManager");
    gameManager.SetTag("GameManager");
    IdleGame& game = gameManager.AddComponent<IdleGame>();
    game.executionOrder = kDriver;
    game.data = &data;
    game.gameData = &gameData;

    auto& bravery = Manager<BraveryManager>(scene, "BraveryManager");
    auto& awakening = Manager<AwakeningManager>(scene, "AwakeningManager");
    bravery.data = awakening.data = &data;
    bravery.awakening = &awakening;
    awakening.gameData = &gameData;
    game.bravery = &bravery;
    game.awakening = &awakening;
    auto& upgrades = Manager<UpgradeManager>(scene, "UpgradeManager");
    upgrades.game = &game;
    upgrades.data = &data;
    upgrades.bravery = &bravery;
    upgrades.ghostValueText = FloatingNumberPrefab;
    game.upgrades = &upgrades;
    auto& offline = Manager<OfflineManager>(scene, "OfflineManager");
    offline.game = &game;
    offline.data = &data;
    game.offline = &offline;
    auto& progress = Manager<GameProgressManager>(scene, "GameProgressManager");
    progress.data = &data;
    progress.game = &game;
    progress.gameData = &gameData;
    game.progress = awakening.progress = &progress;
    auto& friendManager = Manager<FriendManager>(scene, "FriendManager");
    friendManager.data = &data;
    friendManager.game = &game;
    game.friend_ = &friendManager;
    game.achievements = &Manager<AchievManager>(scene, "AchievManager");
    game.story = &Manager<StoryManager>(scene, "StoryManager");
    progress.friendHelp = &Manager<FriendHelp>(scene, "FriendHelp");
    auto& braveryAds = Manager<BraveryAdsManager>(scene, "BraveryAdsManager");
    braveryAds.data = &data;
    braveryAds.game = &game;
    braveryAds.gameData = &gameData;
    auto& automators = Manager<AutomatorManager>(scene, "AutomatorManager");
    automators.data = &data;
    automators.upgrade = &upgrades;
    auto& bossScreen = Manager<BossScreenManager>(scene, "BossScreenManager");
    game.boss = &bossScreen;
    auto& bossFight = Manager<BossFightManager>(scene, "BossFightManager");
    bossFight.game = &game;
    bossFight.bossScreen = &bossScreen;
    game.bossFight = &bossFight;
    auto& underworld = Manager<UnderworldManager>(scene, "UnderworldManager");
    underworld.data = &data;
    game.underworld = &underworld;
    auto& monsterShop = Manager<MonsterShopManager>(scene, "MonsterShopManager");
    monsterShop.data = &data;
    game.monsterShopManager = &monsterShop;
    auto& arenaShop = Manager<ArenaShopManager>(scene, "ArenaShopManager");
    arenaShop.gameData = &gameData;
    game.arenaShop = &arenaShop;
    auto& arena = Manager<ArenaManager>(scene, "ArenaManager");
    auto& startMenu = Manager<StartMenuManager>(scene, "StartMenuManager", kStartMenu);
    startMenu.data = &data;
    startMenu.friend_ = &friendManager;
    auto& settingsManager = Manager<SettingsManager>(scene, "SettingsManager");
    settingsManager.data = &data;

    // The screens, in draw order: the ground, every screen canvas, the header over them.
    engine::Node& canvas = scene.CreateNode("MainCanvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.rect.Stretch();
    ui::Panel(scene, &canvas, "background", theme::kNight).rect.Stretch();
    BuildMainScreen(scene, canvas, game);
    BuildGameProgress(scene, game, progress);
    BuildUpgradeScreen(scene, canvas, game, upgrades);
    BuildBraveryScreen(scene, canvas, game, bravery);
    BuildAwakeningScreen(scene, canvas, game, awakening);
    BuildUnderworldScreen(scene, canvas, game, underworld, arena);
    BuildAchievementScreen(scene, canvas, game);
    BuildDiaryScreen(scene, canvas, game);
    BuildSettingsScreen(scene, canvas, game, settingsManager, sound, music);
    BuildEventsScreen(scene, canvas, game);
    BuildAutoScreen(scene, canvas, game, automators);
    BuildBossScreen(scene, canvas, game, bossScreen);
    BuildMonsterShopScreen(scene, canvas, game, monsterShop);
    BuildSkillTreeScreen(scene, canvas, game);
    BuildHeader(scene, canvas, game);
    ShowBraveryInHeader(game, bravery);
    // Every tap also counts towards the click-count payouts, whose amounts float up over the room.
    upgrades.ghostTarget = game.mainMenuGroup;
    engine::Node* tapArea = scene.Find("MainCanvas/mainMenuGroup/Click");
    if (auto* tap = tapArea ? tapArea->GetComponent<engine::Button>() : nullptr)
        for (int tier = 0; tier < UpgradeManager::kTiers; ++tier)
            tap->onClick.AddListener([&upgrades, tier] { upgrades.DoubleClick(tier); });
    bossFight.header = game.header;
    bossFight.backHeader = game.backHeader;

    engine::Node& fightCanvas = scene.CreateNode("FightCanvas");
    fightCanvas.AddComponent<engine::Canvas>().sortingOrder = 5;
    fightCanvas.rect.Stretch();
    BuildBossFightScreen(scene, fightCanvas, bossFight);

    engine::Node& overlay = scene.CreateNode("OverlayCanvas");
    overlay.AddComponent<engine::Canvas>().sortingOrder = 10;
    overlay.rect.Stretch();
    BuildOverlays(scene, overlay, game);
    BuildBraveryOffer(scene, overlay, braveryAds);
    BuildOfflinePopup(scene, overlay, offline);
    BuildTransition(scene, game);
    BuildFrontDoor(scene, game, canvas, startMenu, settingsManager);

    music.bossFight = &bossFight;
    music.arenaManager = &arena;
    music.darkWorld = underworld.darkWorld;
    music.monsterWorld = underworld.monsterWorld;
    music.limbo = underworld.limbo;
    music.arena = underworld.arena;

    parts.game = &game;
    parts.data = &data;
    parts.gameData = &gameData;
    parts.sound = &sound;
    parts.music = &music;
    parts.friendManager = &friendManager;
    parts.bossFight = &bossFight;
    parts.underworld = &underworld;
    return parts;
}

std::filesystem::path FindAssetsDir(const std::filesystem::path& executable, const std::filesystem::path& fallback) {
    std::error_code ec;
    const auto beside = std::filesystem::weakly_canonical(executable, ec).parent_path() / "assets";
    return std::filesystem::is_directory(beside / "lang", ec) ? beside : fallback;
}

std::filesystem::path DefaultDataDir() {
    constexpr const char* kGameFolder = "night-sanity";
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / kGameFolder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / kGameFolder;
    return std::filesystem::current_path() / kGameFolder;
}
