#include "engine/sdl/x11_guard.hpp"

#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace engine::sdl {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// Xlib's handlers are process-wide plain functions, so the one guarded window lives here.
struct Watched {
    Display* display = nullptr;
    unsigned long window = 0;
    bool gone = false;
    std::function<void()> lastWords;
    XErrorHandler previousError = nullptr;
    XIOErrorHandler previousIo = nullptr;
} g;

int OnXError(Display* display, XErrorEvent* e) {
    const bool ours = e->resourceid == g.window && (e->error_code == BadWindow || e->error_code == BadDrawable);
    if (ours) {
        g.gone = true;  // drawing into a destroyed window: the front end closes at its next frame
        return 0;
    }
    return g.previousError ? g.previousError(display, e) : 0;
}

int OnXIoError(Display*) {
    std::fputs("the window's display connection was lost; saving and leaving\n", stderr);
    if (auto words = std::exchange(g.lastWords, nullptr)) words();
    std::fflush(nullptr);
    std::_Exit(0);  // Xlib must not be returned to; static destructors would touch the dead display
}

}  // namespace

X11Guard::X11Guard(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || g.window) return;
    active_ = true;
    g = Watched{};
    g.display = info.info.x11.display;
    g.window = info.info.x11.window;
    g.previousError = XSetErrorHandler(OnXError);
    g.previousIo = XSetIOErrorHandler(OnXIoError);
}

X11Guard::~X11Guard() {
    if (!active_) return;
    XSetErrorHandler(g.previousError);
    XSetIOErrorHandler(g.previousIo);
    g = Watched{};
}

bool X11Guard::WindowGone() const { return active_ && g.gone; }

void X11Guard::Settle() {
    if (active_ && g.display) XSync(g.display, False);
}

void X11Guard::OnConnectionLost(std::function<void()> lastWords) {
    if (active_) g.lastWords = std::move(lastWords);
}

#else

X11Guard::X11Guard(SDL_Window*) {}
X11Guard::~X11Guard() = default;
bool X11Guard::WindowGone() const { return false; }
void X11Guard::Settle() {}
void X11Guard::OnConnectionLost(std::function<void()>) {}

#endif

}  // namespace engine::sdl
