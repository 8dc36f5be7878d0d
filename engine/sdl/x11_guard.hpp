#pragma once
// A window of the X11 driver that is destroyed from outside (another client destroying it, or
// the server dropping the connection) would otherwise end the process inside Xlib's default
// handlers, with an alarming message and nothing saved. The guard turns the first into a close
// the front end sees at its next frame, and the second into a last save before exiting.
#include <SDL.h>

#include <functional>

namespace engine::sdl {

class X11Guard {
public:
    // Watches `window` when it belongs to the X11 driver; does nothing for any other driver.
    explicit X11Guard(SDL_Window* window);
    ~X11Guard();  // keep it alive until the window is destroyed: that may still draw errors
    X11Guard(const X11Guard&) = delete;
    X11Guard& operator=(const X11Guard&) = delete;

    // True once the server reported the window gone.
    bool WindowGone() const;
    // Takes in the errors still on their way, while the guard's handler is in place: call it
    // after destroying the window, since SDL puts Xlib's default handler back before it closes
    // the display.
    void Settle();
    // Runs when the connection to the server is lost, just before the process exits.
    void OnConnectionLost(std::function<void()> lastWords);

private:
    bool active_ = false;
};

}  // namespace engine::sdl
