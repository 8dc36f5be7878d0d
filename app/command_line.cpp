/*
 * Turns the argument list into a RunOptions in one pass from left to right, and works out how many
 * frames a headless run lasts. The helpers report a bad value by throwing std::invalid_argument;
 * ParseCommandLine catches it and turns it into the error text and an empty result. Checks that
 * involve two options wait until the pass is over, so the options may come in any order.
 * FrameCount repeats none of these checks and relies on dt and the frame bound having passed them.
 */
#include "app/command_line.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

// The extern declaration in the header gives this const external linkage. The limits in the text
// are typed by hand, so a change to the constants below has to be made here too.
const char* const kUsage =
    "usage: game [--data-dir DIR] [--seed N] [--clock-ahead SECONDS]\n"
    "       game --headless --data-dir DIR [--seconds S | --frames N] [--dt 0.0166667]\n"
    "            [--tap NODE[@SECONDS]]... [--key KEY[@SECONDS]]... [--name NAME]\n"
    "            [--scroll VIEW:PIXELS[@SECONDS]]...\n"
    "            [--dump-scene FILE] [--screenshot FILE.png] [--quit] [--seed N]\n"
    "            [--clock-ahead SECONDS]\n"
    "  --clock-ahead runs the game's clock ahead of the system's, as if the player had\n"
    "  been away that long since the last run (offline earnings, timed boosts, the daily\n"
    "  reward).\n"
    "  A headless run lasts one second unless told otherwise, at most 31536000 seconds (a\n"
    "  year of game time) and at most 100000000 frames; --dt lies from 0.000001 to 1.\n"
    "  SIGTERM, SIGHUP or SIGINT ends a headless run early, with the quit save that --quit\n"
    "  makes, and the status 128 + the signal's number.\n"
    "  A copy of the game started on a data folder that another copy uses says so and ends\n"
    "  with status 5, headless or not.\n";

namespace {

// In seconds: a hundred years of 365.25 days, 3155760000, which is more than a 32-bit integer
// holds.
constexpr double kMaxClockAhead = 100 * 365.25 * 86400;
// A year of game time is plenty for any script or soak; a hundred million frames take the
// runner a few hours. Beyond these a run is a mistake, not a test.
constexpr long long kMaxSeconds = 365LL * 86400;
// Bounds --frames and also the quotient of --seconds and --dt. A full year at the default 1/60
// would be 1892160000 frames and is refused; it needs a --dt of at least 0.31536.
constexpr long long kMaxFrames = 100'000'000;
// Below this a frame time is no longer a sensible float for the scene's clock.
constexpr double kMinDt = 1e-6;

// A whole number from 0 to max, digits only.
template <class Int>
Int ParseWhole(const std::string& text, const std::string& option, Int max) {
    Int v = 0;
    // from_chars skips no spaces and takes no plus sign, and a number too large for Int comes back
    // as an error instead of wrapping.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    // "12x" stops at the x, so end falls short of the text's end. The test for '-' is needed for
    // signed types, where "-5" parses well and is not above max.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || text.front() == '-' || v > max)
        throw std::invalid_argument(option + " needs a whole number from 0 to " + std::to_string(max) + ", not '" + text + "'");
    return v;
}

double ParseNumber(const std::string& text, const std::string& option) {
    size_t used = 0;
    double v = 0;
    try {
        // stod stops quietly at the first character it can't use, and used tells how far it got.
        v = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // "1.5s" is refused because only 3 of its 4 characters were read. stod also accepts "inf" and
    // "nan", and a NaN would pass every range comparison made later, hence isfinite.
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

// "VIEW:PIXELS[@SECONDS]"; the pixels may be negative (back up).
TimedScroll ParseScroll(const std::string& text) {
    // The time is cut off first, so the search for the colon sees only VIEW:PIXELS. The last colon
    // divides them, which lets a view's own name contain colons.
    const TimedAction timed = ParseTimed(text, "--scroll");
    const size_t colon = timed.what.rfind(':');
    TimedScroll s{timed.what.substr(0, colon), 0, timed.at};
    size_t used = 0;
    try {
        if (colon != std::string::npos) s.pixels = std::stod(timed.what.substr(colon + 1), &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // For "list:-120" the colon is at 4 and the size is 9, so all 4 characters after it must have
    // been read. With no colon stod is never called and used stays 0.
    if (s.view.empty() || used == 0 || used != timed.what.size() - colon - 1 || !std::isfinite(s.pixels))
        throw std::invalid_argument("--scroll needs VIEW:PIXELS, not '" + text + "'");
    return s;
}

}  // namespace

// The args must not include the program's name, which would be refused as an unknown option. A
// repeated option overwrites its earlier value, while taps, keys and scrolls add up in the order
// given. The error is written only on failure.
std::optional<RunOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    RunOptions o;
    try {
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            // Moves the loop's own index on, so the value is not read as an option next. It takes
            // whatever follows, even text that starts with dashes: "--name --quit" sets the name
            // to "--quit".
            auto value = [&]() -> const std::string& {
                if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
                return args[++i];
            };
            if (a == "--headless") o.headless = true;
            else if (a == "--quit") o.quit = true;
            else if (a == "--help" || a == "-h") o.help = true;
            else if (a == "--data-dir") {
                o.dataDir = value();
                if (o.dataDir->empty()) throw std::invalid_argument("--data-dir needs a folder");
            }
            else if (a == "--seconds") {
                o.seconds = ParseNumber(value(), a);
                if (*o.seconds > static_cast<double>(kMaxSeconds))
                    throw std::invalid_argument("--seconds is at most " + std::to_string(kMaxSeconds) + " (a year)");
            }
            else if (a == "--frames") o.frames = ParseWhole<long long>(value(), a, kMaxFrames);
            else if (a == "--dt") {
                // ParseNumber lets 0 through; the lower bound on the next line keeps it from
                // becoming a divisor in the frame count.
                o.dt = ParseNumber(value(), a);
                if (o.dt < kMinDt || o.dt > 1) throw std::invalid_argument("--dt must lie from 0.000001 to 1");
            } else if (a == "--tap") o.taps.push_back(ParseTimed(value(), a));
            else if (a == "--key") o.keys.push_back(ParseTimed(value(), a));
            else if (a == "--scroll") o.scrolls.push_back(ParseScroll(value()));
            else if (a == "--name") o.name = value();
            else if (a == "--dump-scene") o.dumpScene = value();
            else if (a == "--screenshot") o.screenshot = value();
            else if (a == "--clock-ahead") {
                o.clockAhead = ParseNumber(value(), a);
                if (o.clockAhead > kMaxClockAhead) throw std::invalid_argument("--clock-ahead is at most a hundred years");
            }
            else if (a == "--seed") o.seed = ParseWhole<uint64_t>(value(), a, std::numeric_limits<uint64_t>::max());
            else throw std::invalid_argument("unknown option " + a);
        }
        // These checks apply with --help as well. The optionals are tested for being given, not
        // for their value, so "--frames 0" counts as given.
        if (o.seconds && o.frames) throw std::invalid_argument("give --seconds or --frames, not both");
        if (o.headless && !o.dataDir) throw std::invalid_argument("--headless needs --data-dir");
        // Both bounds hold here, so the quotient is finite and fits FrameCount's integer.
        if (!o.frames && std::ceil(o.seconds.value_or(1.0) / o.dt - 1e-9) > static_cast<double>(kMaxFrames))
            throw std::invalid_argument("--seconds divided by --dt gives more than " + std::to_string(kMaxFrames) +
                                        " frames (a missing --seconds is one second)");
    } catch (const std::invalid_argument& e) {
        error = e.what();
        return std::nullopt;
    }
    return o;
}

long long FrameCount(const RunOptions& o) {
    if (o.frames) return *o.frames;
    const double seconds = o.seconds.value_or(1.0);
    // Part of a frame counts as a whole one: 1 second at 0.3 is 3.33, so 4 frames. The 1e-9 keeps
    // a rounding error from adding a frame: 60.0000000001 gives 60, not 61. Zero seconds gives 0
    // frames. The check in ParseCommandLine uses the same formula, so change both together.
    return static_cast<long long>(std::ceil(seconds / o.dt - 1e-9));
}
