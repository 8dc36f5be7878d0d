// The long run: hours of game time headless at a fixed frame rate with a keen scripted player
// (bench/soak_player.hpp) who plays every part of the game by presses a player could make. Every
// game hour it checks that no number of either record is NaN or infinite, samples the resident
// memory and prints what the player did in that hour; at the end it quits (which saves), loads
// the saved records into a fresh scene and checks that they hold what the game held, and lists
// the presses the player wanted and could not make. The game's log goes to stderr as always.
// Driven by scripts/soak.sh; exits 1 when a check fails.
//
//   soak [--hours H] [--data-dir DIR] [--late] [--trace]   (60 frames a second of game time;
//   --late starts from a long game's records a little short of Reflex, so the run plays him, the
//   Friend's fight, the end of the game and the arena's bosses; --trace writes the first refusals
//   of each kind of press to stderr with what could be pressed instead)
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/late_game.hpp"
#include "bench/soak_player.hpp"
#include "core/player_data_store.hpp"
#include "engine/background_writer.hpp"
#include "engine/datetime.hpp"
#include "engine/save_file.hpp"
#include "engine/settings.hpp"
#include "persistence/vaultize.hpp"

namespace {

constexpr double kFps = soak::KeenPlayer::kFps;

struct Options {
    double hours = 24;
    std::filesystem::path dataDir;
    bool trace = false;
    bool late = false;  // from a record a little short of Reflex
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--trace") o.trace = true;
        else if (flag == "--late") o.late = true;
        else if (flag == "--hours" && i + 1 < argc) o.hours = std::atof(argv[++i]);
        else if (flag == "--data-dir" && i + 1 < argc) o.dataDir = argv[++i];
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

// "1.82e19": the width of a column whatever the size.
std::string Short(const HugeNumber& x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fe%lld", x.mantissa, static_cast<long long>(x.exponent));
    return text;
}

// "3:07:15" of game time.
std::string Clock(long long seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// One line of the hourly table: the record's balances and what the player did in the hour.
void PrintHour(long long hour, const PlayerData& d, const soak::Tally& now, const soak::Tally& before, long rssKb,
               double wall) {
    const auto arenaBuys = [](const soak::Tally& t) { return t.itemBuys + t.itemLevels + t.monsterLevels; };
    std::printf("%4lld %10s %10s %4d %4d %4d %4d %4d %6lld %6lld %6lld %5lld %5lld %5d %3d %3d %4d %4d %4d %8ld %7.1f\n",
                hour, Short(d.coins).c_str(), Short(d.coinsCollected).c_str(), now.fightsWon - before.fightsWon,
                now.fightsLost - before.fightsLost, now.resets - before.resets, now.awakenings - before.awakenings,
                now.arenaRuns - before.arenaRuns, now.darkTaps - before.darkTaps, now.monsterTaps - before.monsterTaps,
                now.bossTaps - before.bossTaps, now.buys - before.buys, now.fightBuys - before.fightBuys,
                arenaBuys(now) - arenaBuys(before), now.arenaBossesWon - before.arenaBossesWon,
                now.arenaBossesLost - before.arenaBossesLost, now.cards - before.cards,
                now.helperBuys - before.helperBuys, now.tapes - before.tapes, rssKb, wall);
}

}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    bench::TempFolder ownFolder;
    if (options.dataDir.empty()) options.dataDir = ownFolder.path;
    std::filesystem::create_directories(options.dataDir);
    const auto wallStart = std::chrono::steady_clock::now();
    GameSession session(GameConfig{options.dataDir, bench::AssetsDir(), 1}, 1.0 / kFps);
    // The game's clock keeps to game time, so a day of play brings the daily reward round.
    auto clock = std::make_shared<engine::FakeClock>(engine::DateTime::FromUnixSeconds(1'800'000'000));
    session.scene().Provide<engine::Clock>(clock);
    bench::EnterGame(session);
    bench::FriendAtRest(session);
    if (options.late) bench::FillNearReflex(session);
    soak::OffersInTheirTime(session);
    soak::KeenPlayer player(session, *clock, options.trace);
    PlayerData& data = *session.parts().data;
    SaveSystem& gameData = *session.parts().gameData;

    const long long seconds = std::llround(options.hours * 3600);
    long rssStart = 0, rssMax = 0;
    int failures = 0;
    soak::Tally lastHour;
    std::printf("%4s %10s %10s %4s %4s %4s %4s %4s %6s %6s %6s %5s %5s %5s %3s %3s %4s %4s %4s %8s %7s\n", "hour",
                "sanity", "lifetime", "won", "lost", "brav", "awak", "arena", "dark", "monst", "boss", "buys", "fbuys",
                "ashop", "abw", "abl", "card", "help", "tape", "rss_kb", "wall_s");
    for (long long second = 0; second < seconds; ++second) {
        if (player.frames() < (second + 1) * soak::KeenPlayer::kFps) player.Second();  // a long step runs ahead
        if (second == 600) rssStart = ResidentKb();  // after the first ten minutes' warm-up
        if (second % 60 == 0) rssMax = std::max(rssMax, ResidentKb());
        if ((second + 1) % 3600 == 0) {
            const std::vector<std::string> bad = NotFiniteInRecords(data, gameData);
            for (const std::string& name : bad) std::printf("NOT FINITE at hour %lld: %s\n", (second + 1) / 3600, name.c_str());
            failures += static_cast<int>(bad.size());
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            PrintHour((second + 1) / 3600, data, player.tally(), lastHour, ResidentKb(), wall);
            lastHour = player.tally();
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
    const soak::Tally& t = player.tally();
    std::printf("\ngame time: %.2f h at %.0f fps (%lld frames), wall time %.1f s\n",
                static_cast<double>(player.frames()) / kFps / 3600, kFps, player.frames(), wall);
    std::printf("player: %lld taps on the boy, %lld upgrade buys, %d bravery upgrades, %d skills\n", t.taps, t.buys,
                t.braveryBuys, t.skills);
    std::printf("fights: %d won, %d lost, %lld taps on bosses, %lld fight-shop buys; boss reached: %s\n", t.fightsWon,
                t.fightsLost, t.bossTaps, t.fightBuys, player.FurthestBoss().c_str());
    for (const BossRow& boss : kBosses) {
        const size_t i = static_cast<size_t>(boss.index());
        if (t.won[i] + t.lost[i] == 0) continue;
        std::printf("  %-11s %3d won, %3d lost", std::string(boss.key).c_str(), t.won[i], t.lost[i]);
        if (t.lost[i]) std::printf(" (at best %.0f %% of its health left at the time-out)", t.closest[i] * 100);
        std::printf("\n");
    }
    std::printf("resets: %d bravery, %d awakenings; arena: %d runs, %lld taps; side worlds: %lld dark, %lld monster taps\n",
                t.resets, t.awakenings, t.arenaRuns, t.arenaTaps, t.darkTaps, t.monsterTaps);
    std::printf("taken: %d offers, %d gifts, %d daily rewards, %d tapes watched to the end\n", t.offers, t.gifts,
                t.dailyRewards, t.tapes);
    std::printf("arena shops: %d item units, %d item levels, %d monster levels; arena bosses: %d won, %d lost, %lld taps\n",
                t.itemBuys, t.itemLevels, t.monsterLevels, t.arenaBossesWon, t.arenaBossesLost, t.arenaBossTaps);
    for (size_t i = 0; i < kArenaBossCount; ++i)
        if (t.arenaWon[i]) std::printf("  %-11s %3d won\n", std::string(kArenaBosses[i].key).c_str(), t.arenaWon[i]);
    std::printf("old man: %d cards bought, %d skips; helpers: %d levels bought, %d switched on (levels now %d %d %d)\n",
                t.cards, t.cardSkips, t.helperBuys, t.helpersOn, data.autoLevel1, data.autoLevel2,
                data.autoLevelDoubleClick1);
    const auto at = [&](Boss b) { return t.firstWonAt[static_cast<size_t>(b)]; };
    std::printf("the story: Reflex %s, the Friend %s, the end of the game %s, the boy's way to the arena %s\n",
                at(Boss::Reflex) ? ("beaten at " + Clock(at(Boss::Reflex))).c_str() : "not beaten",
                at(Boss::Friend) ? ("beaten at " + Clock(at(Boss::Friend))).c_str() : "not beaten",
                t.endingAt ? ("shown at " + Clock(t.endingAt) + " for " + std::to_string(t.endingSeconds) + " s").c_str()
                           : "never shown",
                gameData.tutorialArena01 ? "shown" : "not shown");
    std::printf("presses wanted and refused (most often first):\n");
    std::vector<std::pair<int, std::string>> refused;
    for (const auto& [what, count] : player.refusals()) refused.emplace_back(count, what);
    std::sort(refused.rbegin(), refused.rend());
    for (size_t i = 0; i < refused.size() && i < 15; ++i) std::printf("  %6d  %s\n", refused[i].first, refused[i].second.c_str());
    std::printf("RSS: %ld kB after ten minutes, %ld kB at the end (%+.1f %%), %ld kB at most\n", rssStart, rssEnd,
                growth * 100, rssMax);
    std::printf("not-finite values: %d; saved record loads: %s, fields differing: %zu\n", failures,
                saved.loaded ? "yes" : "no", differ.size());
    // Memory "flat": within a tenth of what the game held after warming up.
    bool ok = failures == 0 && saved.loaded && differ.empty() && growth < 0.10;
    // A late start is there to play the end of the story.
    if (options.late && !(at(Boss::Reflex) && at(Boss::Friend) && t.endingAt)) {
        std::printf("the late run did not play Reflex, the Friend's fight and the end\n");
        ok = false;
    }
    std::printf("%s\n", ok ? "SOAK PASSED" : "SOAK FAILED");
    return ok ? 0 : 1;
}
