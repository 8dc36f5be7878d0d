#pragma once
// Holds SDL's video subsystem and SDL_ttf for as long as it lives (both count their users).
#include <string>

namespace engine::sdl {

class SdlSession {
public:
    // headless: uses the dummy video driver when video is not running yet.
    explicit SdlSession(bool headless);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    bool video_ = false, ttf_ = false, ok_ = false;
    std::string error_;
};

}  // namespace engine::sdl
