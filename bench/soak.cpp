// The long run: hours of game time headless at a fixed frame rate with a scripted player who
// taps, buys, fights the bosses it can reach, runs the arena, buys skills and takes the
// prestige resets. Every game hour it checks that no number of either record is NaN or
// infinite and samples the resident memory; at the end it quits (which saves), loads the saved
// records into a fresh scene and checks that they hold what the game held. The game's log goes
// to stderr as always. Driven by scripts/soak.sh; exits 1 when a check fails.
//
//   soak [--hours H] [--data-dir DIR]      (60 frames a second of game time)
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "arena/arena_manager.hpp"
#include "bench/late_game.hpp"
#include "bosses/boss_fight_manager.hpp"
#include "bosses/boss_roster.hpp"
#include "bosses/boss_screen_manager.hpp"
#include "core/player_data_store.hpp"
#include "engine/background_writer.hpp"
#include "engine/datetime.hpp"
#include "engine/save_file.hpp"
#include "engine/settings.hpp"
#include "persistence/vaultize.hpp"
#include "progression/awakening_manager.hpp"
#include "progression/bravery_manager.hpp"
#include "progression/upgrade_manager.hpp"
#include "worlds/skill_tree_manager.hpp"
#include "worlds/skill_tree_skills.hpp"
#include "worlds/underworld_manager.hpp"

namespace {

constexpr double kFps = 60;  // every second of the player's script below is sixty frames

struct Options {
    double hours = 24;
    std::filesystem::path dataDir;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--hours") o.hours = std::atof(argv[i + 1]);
        else if (flag == "--data-dir") o.dataDir = argv[i + 1];
        else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            std::exit(2);
        }
    }
    return o;
}

// Resident memory in kilobytes.
long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

bool Finite(const HugeNumber& x) { return std::isfinite(x.mantissa); }
bool Finite(double x) { return std::isfinite(x); }
bool Finite(float x) { return std::isfinite(x); }

// The names of the numbers of a record that are NaN or infinite.
template <class Record, class Visit>
std::vector<std::string> NotFinite(const Record& record, Visit&& visitFields) {
    std::vector<std::string> bad;
    visitFields([&](std::string_view name, auto member) {
        using T = std::remove_cvref_t<decltype(record.*member)>;
        if constexpr (std::is_same_v<T, HugeNumber> || std::is_floating_point_v<T>)
            if (!Finite(record.*member)) bad.emplace_back(name);
    });
    return bad;
}

std::vector<std::string> NotFiniteInRecords(const PlayerData& d, const SaveSystem& g) {
    std::vector<std::string> bad = NotFinite(d, [](auto&& fn) { PlayerData::ForEachField(fn); });
    auto second = NotFinite(g, [](auto&& fn) {
#define HI_VISIT(type, name, newRecord) fn(std::string_view(#name), &SaveSystem::name);
        HI_UPDATES_DATA_FIELDS(HI_VISIT)
#undef HI_VISIT
    });
    bad.insert(bad.end(), second.begin(), second.end());
    return bad;
}

// Field by field, the names where two records differ.
template <class Record, class Visit>
std::vector<std::string> Differences(const Record& a, const Record& b, Visit&& visitFields) {
    std::vector<std::string> differ;
    visitFields([&](std::string_view name, auto member) {
        if (!(a.*member == b.*member)) differ.emplace_back(name);
    });
    return differ;
}

// The scripted player: what it does, second by second of game time.
class Player {
public:
    explicit Player(GameSession& session) : s_(session), scene_(session.scene()), game_(*session.parts().game) {
        fights_ = scene_.FindObjectOfType<BossFightManager>(true);
        bossScreen_ = scene_.FindObjectOfType<BossScreenManager>(true);
        arena_ = scene_.FindObjectOfType<ArenaManager>(true);
        underworld_ = scene_.FindObjectOfType<UnderworldManager>(true);
        skills_ = scene_.FindObjectOfType<SkillTreeManager>(true);
        bravery_ = scene_.FindObjectOfType<BraveryManager>(true);
        awakening_ = scene_.FindObjectOfType<AwakeningManager>(true);
    }

    // One second of play: taps on the main screen, or on the boss or the arena monster while
    // a fight or a run is under way; now and then a buy, a fight, a run, a reset.
    void Second(long long second) {
        const long long end = frames_ + static_cast<long long>(kFps);
        if (fight_) {
            FightSecond();
        } else if (arenaRun_) {
            ArenaSecond();
        } else {
            if (second % 15 == 0) Buy();
            if (second % 120 == 0) StartFight();
            if (!fight_ && second % 1800 == 900) StartArenaRun();
            if (second % 600 == 300) BuySkills();
            if (second % 7200 == 3600) Reset(false);
            if (second % 28800 == 14400) Reset(true);
            if (!fight_ && !arenaRun_) TapTheBoy();
        }
        if (frames_ < end) Frames(static_cast<int>(end - frames_));  // every second of play is a second of frames
    }

    int fightsWon = 0, fightsLost = 0, arenaRuns = 0, resets = 0, taps = 0;

private:
    // Four taps a second, through the pointer as a finger gives them, on the main screen only.
    // A screen that a prompt of the Friend opened is closed first, as a player goes back.
    void TapTheBoy() {
        if (!Shown(game_.mainMenuGroup)) {
            game_.ChangeTabs("main");
            Frames(1);
        }
        for (int i = 0; i < 4; ++i) {
            if (!Shown(game_.mainMenuGroup) || !s_.PointerDownOn("Click")) return;
            Frames(1);
            s_.PointerUp();
            Frames(14);
            ++taps;
        }
    }

    void Buy() {
        UpgradeManager& shop = *game_.upgrades;
        shop.buyMode = UpgradeManager::kBuyMax;
        for (int tier = 0; tier < UpgradeManager::kTiers; ++tier) {
            shop.BuyClickUpgradeMax(tier);
            shop.BuyProductionUpgradeMax(tier);
            shop.BuyClickCountUpgradeMax(tier);
            shop.BuyMonsterPenetrationMax(tier);
            shop.BuyBloodPotionMax(tier);
            shop.ClickBoostMax(tier);
        }
        shop.BuyCritChangeMax();
        shop.BuyBoostChangeMax();
        shop.BuyLfTimeBoostMax();
    }

    // The first boss still alive, once its threshold is reached and it is out of cooldown.
    void StartFight() {
        const PlayerData& d = *s_.parts().data;
        for (const BossRow& boss : boss_roster::kTable) {
            if (boss.id == Boss::Friend) return;
            if (!(d.*boss.alive)) continue;
            if (d.coinsCollected < HugeNumber(BossScreenManager::Threshold(boss)) || d.*boss.inCooldown) return;
            game_.ChangeTabs("boss");
            Frames(1);
            fights_->ReturnButton(std::string(boss.key));
            fight_ = &boss;
            fightSeconds_ = 0;
            return;
        }
    }

    // Eight taps a second on the boss until it dies, its time runs out or a minute passes.
    void FightSecond() {
        const PlayerData& d = *s_.parts().data;
        for (int i = 0; i < 8; ++i) {
            fights_->Attack(fight_->id);
            Frames(7);
        }
        Frames(4);
        const bool dead = !(d.*fight_->alive);
        if (dead || d.*fight_->inCooldown || ++fightSeconds_ >= 60) {
            (dead ? fightsWon : fightsLost)++;
            if (!dead) fights_->BackButton(std::string(fight_->key));
            game_.ChangeTabs("main");
            fight_ = nullptr;
            Frames(1);
        }
    }

    void StartArenaRun() {
        SetShown(game_.underworldGroup, true);
        SetShown(underworld_->arena, true);
        arena_->Fight();
        Frames(1);
        arenaRun_ = Shown(arena_->fightScreen);
        if (!arenaRun_) LeaveArena();
    }

    void ArenaSecond() {
        for (int i = 0; i < 6; ++i) {
            arena_->Attack();
            Frames(10);
        }
        if (Shown(arena_->fightScreen)) return;
        ++arenaRuns;
        arena_->CloseReward();
        LeaveArena();
        arenaRun_ = false;
    }

    void LeaveArena() {
        game_.ChangeTabs("main");
        Frames(1);
    }

    void BuySkills() {
        for (const Skill& skill : kSkills) skills_->BuySkills(skill.key);
    }

    // A bravery reset, or an awakening; a refusal's popup is closed again.
    void Reset(bool awakening) {
        const PlayerData& d = *s_.parts().data;
        const HugeNumber before = d.coinsCollected;
        if (awakening) {
            game_.ChangeTabs("awakening");
            Frames(1);
            awakening_->Awakening();
            awakening_->CloseErrorPopup();
        } else {
            game_.ChangeTabs("bravery");
            Frames(1);
            bravery_->Prestige();
            bravery_->CloseErrorPopup();
        }
        Frames(200);  // the reset's animation
        if (d.coinsCollected < before) ++resets;
        game_.ChangeTabs("main");
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            s_.Frames(1);
            (void)scene_.audio().Drain();  // as the front end takes the sounds of every frame
            ++frames_;
        }
    }

public:
    long long frames() const { return frames_; }

private:
    GameSession& s_;
    engine::Scene& scene_;
    IdleGame& game_;
    BossFightManager* fights_;
    BossScreenManager* bossScreen_;
    ArenaManager* arena_;
    UnderworldManager* underworld_;
    SkillTreeManager* skills_;
    BraveryManager* bravery_;
    AwakeningManager* awakening_;
    const BossRow* fight_ = nullptr;
    int fightSeconds_ = 0;
    bool arenaRun_ = false;
    long long frames_ = 0;
};

// Both records as a fresh launch of the package and the save file read them, before any frame.
struct SavedRecords {
    explicit SavedRecords(const std::filesystem::path& dir) {
        auto files = std::make_shared<engine::DataFolder>(dir);
        scene.Provide(files);
        const engine::Settings settings(files);
        scene.Provide(std::make_shared<engine::FileSaver>(files, engine::SaveFileKeyFromSettings(settings)));
        vault = std::make_shared<persistence::Vaultize>(scene, persistence::VaultizerSettings{}, files);
        scene.Provide(vault);
        data = &scene.CreateNode("GameManager").AddComponent<PlayerData>();
        second = &scene.CreateNode("SaveSystem").AddComponent<SaveSystem>();
        second->Awake();
        LoadPlayerRecord(*data);
        loaded = data->offlineProgressCheck;  // true in every saved record, cleared by the load first
        second->LoadGameValues();
    }
    engine::Scene scene;
    std::shared_ptr<persistence::Vaultize> vault;
    PlayerData* data = nullptr;
    SaveSystem* second = nullptr;
    bool loaded = false;
};

}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    bench::TempFolder ownFolder;
    if (options.dataDir.empty()) options.dataDir = ownFolder.path;
    std::filesystem::create_directories(options.dataDir);
    const auto wallStart = std::chrono::steady_clock::now();
    GameSession session(GameConfig{options.dataDir, bench::AssetsDir(), 1}, 1.0 / kFps);
    bench::EnterGame(session);
    bench::FriendAtRest(session);
    Player player(session);
    PlayerData& data = *session.parts().data;
    SaveSystem& gameData = *session.parts().gameData;

    const long long seconds = std::llround(options.hours * 3600);
    long rssStart = 0, rssMax = 0;
    int failures = 0;
    std::printf("%6s %12s %12s %6s %6s %6s %8s %10s\n", "hour", "sanity", "lifetime", "won", "lost", "resets", "rss_kb",
                "wall_s");
    for (long long second = 0; second < seconds; ++second) {
        player.Second(second);
        if (second == 600) rssStart = ResidentKb();  // after the first ten minutes' warm-up
        if (second % 60 == 0) rssMax = std::max(rssMax, ResidentKb());
        if ((second + 1) % 3600 == 0) {
            const std::vector<std::string> bad = NotFiniteInRecords(data, gameData);
            for (const std::string& name : bad) std::printf("NOT FINITE at hour %lld: %s\n", (second + 1) / 3600, name.c_str());
            failures += static_cast<int>(bad.size());
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            std::printf("%6lld %12s %12s %6d %6d %6d %8ld %10.1f\n", (second + 1) / 3600, data.coins.ToString().c_str(),
                        data.coinsCollected.ToString().c_str(), player.fightsWon, player.fightsLost, player.resets,
                        ResidentKb(), wall);
            std::fflush(stdout);
        }
    }
    const long rssEnd = ResidentKb();

    // The quit saves both records; the saved ones must read back as they were.
    session.Quit();
    SavedRecords saved(options.dataDir);
    auto differ = Differences(data, *saved.data, [](auto&& fn) { PlayerData::ForEachField(fn); });
    auto differSecond = Differences(static_cast<const SaveSystem&>(gameData), *saved.second, [](auto&& fn) {
#define HI_VISIT(type, name, newRecord) fn(std::string_view(#name), &SaveSystem::name);
        HI_UPDATES_DATA_FIELDS(HI_VISIT)
#undef HI_VISIT
    });
    differ.insert(differ.end(), differSecond.begin(), differSecond.end());
    for (const std::string& name : differ) std::printf("SAVED RECORD DIFFERS: %s\n", name.c_str());
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double growth = rssStart > 0 ? static_cast<double>(rssEnd - rssStart) / static_cast<double>(rssStart) : 0;
    std::printf("\ngame time: %.2f h at %.0f fps (%lld frames), wall time %.1f s\n",
                static_cast<double>(player.frames()) / kFps / 3600, kFps, player.frames(), wall);
    std::printf("player: %d taps, %d fights won, %d lost, %d arena runs, %d resets\n", player.taps, player.fightsWon,
                player.fightsLost, player.arenaRuns, player.resets);
    std::printf("RSS: %ld kB after ten minutes, %ld kB at the end (%+.1f %%), %ld kB at most\n", rssStart, rssEnd,
                growth * 100, rssMax);
    std::printf("not-finite values: %d; saved record loads: %s, fields differing: %zu\n", failures,
                saved.loaded ? "yes" : "no", differ.size());
    // Memory "flat": within a tenth of what the game held after warming up.
    const bool ok = failures == 0 && saved.loaded && differ.empty() && growth < 0.10;
    std::printf("%s\n", ok ? "SOAK PASSED" : "SOAK FAILED");
    return ok ? 0 : 1;
}
