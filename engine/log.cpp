/*
 * Sends each log line either to the newest live LogCapture or, as plain text, to stderr. The
 * captures form a stack linked through previous_, with currentCapture as its top. One mutex guards
 * that pointer and the captured lines.
 */
#include "engine/log.hpp"

#include "engine/widgets.hpp"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex logMutex;
LogCapture* currentCapture = nullptr;
}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log(LogLevel level, std::string_view text) {
    std::lock_guard lock(logMutex);
    if (currentCapture) {
        // Captured text keeps its rich-text markup; only the stderr path strips it.
        currentCapture->lines_.push_back({level, std::string(text)});
        return;
    }
    // Lines may carry rich-text markup meant for an in-game console; a terminal shows them plain.
    const std::string plain = StripRichText(std::string(text));
    std::string_view name = LogLevelName(level);
    std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(name.size()), name.data(), plain.c_str());
}

LogCapture::LogCapture() {
    std::lock_guard lock(logMutex);
    previous_ = currentCapture;
    currentCapture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(logMutex);
    // Captures must end in the reverse order of their creation, as nested scopes do, or
    // currentCapture would point to one already gone.
    currentCapture = previous_;
}

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(logMutex);
    return lines_;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(logMutex);
    for (const auto& line : lines_)
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
