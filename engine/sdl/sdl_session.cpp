#include "engine/sdl/sdl_session.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine::sdl {

SdlSession::SdlSession(bool headless) {
    if (headless && !SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // a window opened later picks the real driver
    } else {
        video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    if (!video_) {
        error_ = std::string("SDL video: ") + SDL_GetError();
        return;
    }
    ttf_ = TTF_Init() == 0;
    if (!ttf_) {
        error_ = std::string("SDL_ttf: ") + TTF_GetError();
        return;
    }
    ok_ = true;
}

SdlSession::~SdlSession() {
    if (ttf_) TTF_Quit();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // the last user: also frees SDL's own helpers (D-Bus)
}

}  // namespace engine::sdl
