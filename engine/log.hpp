#pragma once
// Log lines to stderr: "[info] ...", "[warning] ...", "[error] ...". Tests capture them with
// LogCapture instead. Safe to call from worker threads.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

void Log(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) { Log(LogLevel::Info, text); }
inline void LogWarning(std::string_view text) { Log(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { Log(LogLevel::Error, text); }

std::string_view LogLevelName(LogLevel level);

// While one is alive, log lines go to it instead of stderr (the newest capture wins).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    // True when some captured line of that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;

private:
    friend void Log(LogLevel, std::string_view);
    LogCapture* previous_;
    std::vector<LogLine> lines_;
};

}  // namespace engine
