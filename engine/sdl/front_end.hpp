#pragma once
// The game in a window: a resizable portrait window, as large as the display allows, showing the
// reference canvas letterboxed,
// frames paced to the scene's target frame rate, input in, sound out, the scene drawn.
#include <csignal>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/scene.hpp"
#include "engine/sdl/audio_device.hpp"
#include "engine/sdl/fonts.hpp"
#include "engine/sdl/input_map.hpp"
#include "engine/sdl/renderer.hpp"
#include "engine/sdl/sdl_session.hpp"
#include "engine/sdl/x11_guard.hpp"

namespace engine::sdl {

constexpr int kExitNoWindow = 4;

struct WindowOptions {
    std::string title = "Horror Idle";
    // 0: the largest window of the canvas's shape that the display's usable area holds whole.
    int width = 0, height = 0;
    bool softwareRenderer = false;  // the GPU renderer is tried first otherwise
};

// Why the front end could not start, with the exit code the game should end with.
class StartupError : public std::runtime_error {
public:
    StartupError(const std::string& what, int exitCode) : std::runtime_error(what), exitCode(exitCode) {}
    int exitCode;
};

class FrontEnd {
public:
    explicit FrontEnd(const WindowOptions& options = {});  // throws StartupError
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Frames until the window is closed or the scene requests to quit.
    void Run(Scene& scene);
    // One frame: events to input, scene.Tick (the measured frame time, or dt when above 0),
    // audio commands, drawing, then a sleep to the target frame rate. Closing the window, the
    // window destroyed from outside, a hang-up (SIGHUP), or a quit request runs scene.Quit() (the application-quit
    // callbacks) once; false from then on. A lost display connection runs it before exiting.
    bool Frame(Scene& scene, float dt = 0);

    // Frames drawn so far: none while the window is minimised or hidden.
    long long framesDrawn() const { return framesDrawn_; }
    // Seconds the last drawn frame spent drawing (the scene and the present), for benchmarks.
    double lastDrawSeconds() const { return lastDrawSeconds_; }
    // The processor time of that drawing: without the waits of a busy machine or display.
    double lastDrawCpuSeconds() const { return lastDrawCpuSeconds_; }
    // The share of the window the last drawn frame painted (1: all of it).
    double lastPaintedShare() const { return lastPaintedShare_; }

    // Where a canvas point is on the desktop, e.g. to click it from outside.
    Vec2 CanvasToScreen(Vec2 canvas) const;
    SDL_Window* window() const { return window_; }
    AudioDevice& audio() { return *audio_; }

private:
    void Close(Scene& scene);
    bool FeedEvents(Input& input, const Viewport& view, Vec2 windowSize);  // false: the window closes

    // Outlives the SDL session: destroying a lost window draws errors until the display closes.
    std::unique_ptr<X11Guard> x11_;
    SdlSession session_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<AudioDevice> audio_;
    EventFeeder feeder_;
    std::vector<SDL_Event> pending_;  // events held over to the next frame
    Uint64 lastFrame_ = 0;
    long long framesDrawn_ = 0;
    double lastDrawSeconds_ = 0;
    double lastDrawCpuSeconds_ = 0;
    double lastPaintedShare_ = 0;
    bool inPlace_ = false;  // each frame paints only what changed (see Painter)
    bool lengthsRegistered_ = false;
    bool closed_ = false;
    void (*previousHangUp_)(int) = SIG_ERR;
};

// Opens the window and runs the scene in it; a start-up failure is reported on stderr.
// Returns the process exit code (0, kExitNoFonts, kExitNoWindow).
int RunInWindow(Scene& scene, const WindowOptions& options = {});

}  // namespace engine::sdl
