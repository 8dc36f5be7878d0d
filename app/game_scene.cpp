/*
 * Turns a GameConfig into a filled scene. The services go in first, because subsystem builders
 * fetch some of them back from the scene. The builders then run in a fixed order over one
 * SceneBuild, where pointers left by one are read by later ones, and the pointers callers need are
 * copied out at the end. Two path helpers stand apart from this and choose the assets and data
 * folders.
 */
#include "app/game_scene.hpp"

#include <cstdlib>
#include <limits>

#include "app/subsystem_builders.hpp"
#include "core/boss_lists.hpp"
#include "core/driver_hooks.hpp"
#include "core/income_terms.hpp"
#include "core/notation.hpp"
#include "core/screen_table.hpp"
#include "engine/background_writer.hpp"
#include "engine/datetime.hpp"
#include "engine/files.hpp"
#include "engine/localization.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/save_file.hpp"
#include "engine/settings.hpp"
#include "engine/sound_recipes.hpp"
#include "engine/sprite_recipes.hpp"
#include "engine/web_time.hpp"
#include "persistence/vaultize.hpp"

namespace {

// The system's clock moved ahead, so a scripted run can come back "an hour later".
class AheadClock : public engine::Clock {
public:
    explicit AheadClock(double seconds) : ahead_(engine::TimeSpan::FromSeconds(seconds)) {}
    // The offset is added to each reading, so the clock still runs at normal speed: with 3600
    // seconds, 12:00 reads as 13:00 and 12:10 as 13:10.
    engine::DateTime Now() const override { return system_.Now() + ahead_; }

private:
    engine::SystemClock system_;
    engine::TimeSpan ahead_;
};

void ProvideServices(engine::Scene& scene, const GameConfig& config) {
    auto folder = std::make_shared<engine::DataFolder>(config.dataDir);
    auto settings = std::make_shared<engine::Settings>(folder);
    scene.Provide(settings);
    // The save file key comes from the settings, so they must exist before the saver is made.
    scene.Provide(std::make_shared<engine::FileSaver>(folder, engine::SaveFileKeyFromSettings(*settings)));
    scene.Provide(folder);
    // Saves serialise on the main thread; their disk work goes to one worker.
    auto writer = std::make_shared<engine::BackgroundWriter>();
    scene.Provide(writer);
    scene.Provide(std::make_shared<persistence::Vaultize>(scene, persistence::VaultizerSettings{}, folder));
    engine::Node& writerNode = scene.CreateNode("BackgroundWriter");
    writerNode.dontDestroyOnLoad = true;
    auto& pump = writerNode.AddComponent<engine::BackgroundWriterPump>();
    pump.writer = writer;
    pump.executionOrder = std::numeric_limits<int>::max();  // last at quit: after every quit save
    auto localization = std::make_shared<engine::Localization>(config.assetsDir / "lang");
    scene.Provide(localization);
    scene.Provide(std::make_shared<Notation>(*localization));
    // The test is for presence, not value, so a seed of 0 still counts as given.
    scene.Provide(config.seed ? std::make_shared<engine::Random>(*config.seed) : std::make_shared<engine::Random>());
    // Both kinds are registered as engine::Clock, so code that asks for the time need not know
    // which it got. A zero or negative offset gives the plain system clock.
    if (config.clockAheadSeconds > 0)
        scene.Provide<engine::Clock>(std::make_shared<AheadClock>(config.clockAheadSeconds));
    else
        scene.Provide<engine::Clock>(std::make_shared<engine::SystemClock>());
    scene.Provide(std::make_shared<engine::Platform>());
    scene.Provide(std::make_shared<ScreenTable>());
    scene.Provide(std::make_shared<DriverHooks>());
    scene.Provide(std::make_shared<IncomeTerms>());
    scene.Provide(std::make_shared<BossLists>());
    auto sprites = std::make_shared<engine::SpriteBook>();
    auto sounds = std::make_shared<engine::SoundBook>();
    AddGameRecipes(*sprites, *sounds);
    scene.Provide(sprites);
    scene.Provide(sounds);
    if (config.webTime) scene.Provide(std::make_shared<engine::WebTimeClient>(*settings));
}

}  // namespace

GameParts BuildGameScene(engine::Scene& scene, const GameConfig& config) {
    ProvideServices(scene, config);
    SceneBuild b{.scene = scene, .config = config};
    // Core comes first: BuildProgression, for one, dereferences b.game and b.data without a check,
    // so they must be set by then.
    BuildCore(b);
    BuildProgression(b);
    BuildBosses(b);
    BuildWorlds(b);
    BuildArena(b);
    BuildCompanion(b);
    FinishCore(b);
    return {.game = b.game,
            .data = b.data,
            .gameData = b.gameData,
            .sound = b.sound,
            .music = b.music,
            .friendManager = b.friendManager,
            .bossFight = b.bossFight,
            .underworld = b.underworld};
}

std::filesystem::path FindAssetsDir(const std::filesystem::path& executable, const std::filesystem::path& fallback) {
    std::error_code ec;
    // Links are resolved first, so /usr/bin/game pointing to /opt/g/game looks in /opt/g/assets.
    // The folder counts only if it holds lang, and a failed check gives the fallback instead of an
    // exception.
    const auto beside = std::filesystem::weakly_canonical(executable, ec).parent_path() / "assets";
    return std::filesystem::is_directory(beside / "lang", ec) ? beside : fallback;
}

std::filesystem::path DefaultDataDir() {
    constexpr const char* kGameFolder = "night-sanity";
    // An empty variable is treated as unset; used as it is, it would give a path relative to the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / kGameFolder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / kGameFolder;
    return std::filesystem::current_path() / kGameFolder;
}
