#include "app/command_line.hpp"

#include <cmath>
#include <stdexcept>

const char* const kUsage =
    "usage: game [--data-dir DIR] [--seed N] [--clock-ahead SECONDS]\n"
    "       game --headless --data-dir DIR [--seconds S | --frames N] [--dt 0.0166667]\n"
    "            [--tap NODE[@SECONDS]]... [--key KEY[@SECONDS]]... [--name NAME]\n"
    "            [--dump-scene FILE] [--screenshot FILE.png] [--quit] [--seed N]\n"
    "            [--clock-ahead SECONDS]\n"
    "  --clock-ahead runs the game's clock ahead of the system's, as if the player had\n"
    "  been away that long since the last run (offline earnings, timed boosts, the daily\n"
    "  reward).\n";

namespace {

constexpr double kMaxClockAhead = 100 * 365.25 * 86400;

double ParseNumber(const std::string& text, const std::string& option) {
    size_t used = 0;
    double v = 0;
    try {
        v = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || !std::isfinite(v) || v < 0) throw std::invalid_argument(option + " needs a number >= 0, not '" + text + "'");
    return v;
}

// "NODE@SECONDS" or "NODE" (at the start of the run); a path may itself contain no '@'.
TimedAction ParseTimed(const std::string& text, const std::string& option) {
    const size_t at = text.rfind('@');
    TimedAction a{text.substr(0, at), 0};
    if (at != std::string::npos) a.at = ParseNumber(text.substr(at + 1), option);
    if (a.what.empty()) throw std::invalid_argument(option + " needs a name");
    return a;
}

}  // namespace

std::optional<RunOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    RunOptions o;
    try {
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            auto value = [&]() -> const std::string& {
                if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
                return args[++i];
            };
            if (a == "--headless") o.headless = true;
            else if (a == "--quit") o.quit = true;
            else if (a == "--help" || a == "-h") o.help = true;
            else if (a == "--data-dir") o.dataDir = value();
            else if (a == "--seconds") o.seconds = ParseNumber(value(), a);
            else if (a == "--frames") o.frames = static_cast<long long>(ParseNumber(value(), a));
            else if (a == "--dt") {
                o.dt = ParseNumber(value(), a);
                if (o.dt <= 0 || o.dt > 1) throw std::invalid_argument("--dt must lie in (0, 1]");
            } else if (a == "--tap") o.taps.push_back(ParseTimed(value(), a));
            else if (a == "--key") o.keys.push_back(ParseTimed(value(), a));
            else if (a == "--name") o.name = value();
            else if (a == "--dump-scene") o.dumpScene = value();
            else if (a == "--screenshot") o.screenshot = value();
            else if (a == "--clock-ahead") {
                o.clockAhead = ParseNumber(value(), a);
                if (o.clockAhead > kMaxClockAhead) throw std::invalid_argument("--clock-ahead is at most a hundred years");
            }
            else if (a == "--seed") o.seed = static_cast<uint64_t>(ParseNumber(value(), a));
            else throw std::invalid_argument("unknown option " + a);
        }
        if (o.seconds && o.frames) throw std::invalid_argument("give --seconds or --frames, not both");
        if (o.headless && !o.dataDir) throw std::invalid_argument("--headless needs --data-dir");
    } catch (const std::invalid_argument& e) {
        error = e.what();
        return std::nullopt;
    }
    return o;
}

long long FrameCount(const RunOptions& o) {
    if (o.frames) return *o.frames;
    const double seconds = o.seconds.value_or(1.0);
    return static_cast<long long>(std::ceil(seconds / o.dt - 1e-9));
}
