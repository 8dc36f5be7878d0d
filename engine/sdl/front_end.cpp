#include "engine/sdl/front_end.hpp"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

#include "engine/audio.hpp"
#include "engine/sdl/geometry.hpp"
#include "engine/sdl/sound_recipes.hpp"

namespace engine::sdl {

namespace {
// A hang-up (the terminal the game was started from closed) ends the game like closing its
// window, so it saves; SDL itself only turns SIGINT and SIGTERM into a quit.
volatile std::sig_atomic_t hungUp = 0;
void OnHangUp(int) { hungUp = 1; }

// Without a reachable display SDL falls back to a driver that shows nothing; a game nobody can
// see must say so instead of running on. Asking for such a driver by name still gets it.
bool InvisibleDriverByDefault() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    return invisible && !(asked && std::strcmp(asked, driver) == 0);
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Where a window of the canvas's shape opens when the display cannot say how large it is.
constexpr SDL_Rect kFallbackPlace{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960};

// The largest window of the canvas's shape whose frame (the window manager's borders, when it
// has told them) fits the display's usable area, without its panels and docks, centred in it.
SDL_Rect FittedPlace(int display, int top, int left, int bottom, int right) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= left + right || usable.h <= top + bottom)
        return kFallbackPlace;
    const Rect inside{float(usable.x + left), float(usable.y + top), float(usable.w - left - right),
                      float(usable.h - top - bottom)};
    const Rect fit = FitAspect(inside, kCanvasWidth / kCanvasHeight);
    const int w = std::max(1, int(fit.w)), h = std::max(1, int(fit.h));
    return {int(inside.x) + (int(inside.w) - w) / 2, int(inside.y) + (int(inside.h) - h) / 2, w, h};
}

// Opened, the window learns its frame from the window manager: it shrinks, if need be, to keep
// the frame on the display too.
void FitFrameOnDisplay(SDL_Window* window) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || (top | left | bottom | right) == 0) return;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    const SDL_Rect place = FittedPlace(display, top, left, bottom, right);
    SDL_SetWindowSize(window, place.w, place.h);
    SDL_SetWindowPosition(window, place.x, place.y);
}

// Window events after which the window's pixels must be painted and shown whole again.
bool LosesPixels(Uint8 event) {
    return event == SDL_WINDOWEVENT_EXPOSED || event == SDL_WINDOWEVENT_SHOWN || event == SDL_WINDOWEVENT_RESTORED ||
           event == SDL_WINDOWEVENT_SIZE_CHANGED || event == SDL_WINDOWEVENT_MAXIMIZED;
}
}  // namespace

FrontEnd::FrontEnd(const WindowOptions& options) : session_(false) {
    if (!session_.ok()) throw StartupError("cannot open a window: " + session_.error(), kExitNoWindow);
    if (InvisibleDriverByDefault()) throw StartupError("cannot open a window: no display to show it on", kExitNoWindow);
    std::string error;
    std::optional<FontFiles> files = FindFonts(error);
    if (!files) throw StartupError(error, kExitNoFonts);

    const bool fitted = options.width <= 0 || options.height <= 0;
    const SDL_Rect place = fitted ? FittedPlace(0, 0, 0, 0, 0)
                                  : SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
    window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw StartupError(std::string("cannot open a window: ") + SDL_GetError(), kExitNoWindow);
    if (fitted) FitFrameOnDisplay(window_);
    if (!options.softwareRenderer) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!sdlRenderer_) {
        // Drawn in memory, the frame goes straight to the window: by default SDL would pass it
        // through a texture of a (here itself software) GL renderer, at a third more per frame.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdlRenderer_) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw StartupError("cannot draw in the window: " + why, kExitNoWindow);
    }
    // The software renderer draws straight into the window's own pixels, which stay from frame
    // to frame: a frame paints and shows only what changed. Others paint every frame whole.
    SDL_RendererInfo info{};
    inPlace_ = SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    x11_ = std::make_unique<X11Guard>(window_);
    fonts_ = std::make_unique<FontCache>(*files);
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, *fonts_);
    audio_ = std::make_unique<AudioDevice>();
    SDL_StartTextInput();
    hungUp = 0;
    previousHangUp_ = std::signal(SIGHUP, OnHangUp);
    if (previousHangUp_ == SIG_IGN) std::signal(SIGHUP, SIG_IGN);  // started under nohup: stay deaf to it
}

FrontEnd::~FrontEnd() {
    if (previousHangUp_ != SIG_ERR) std::signal(SIGHUP, previousHangUp_);
    audio_.reset();
    renderer_.reset();
    fonts_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    x11_->Settle();
}

void FrontEnd::Run(Scene& scene) {
    while (Frame(scene)) {
    }
}

bool FrontEnd::FeedEvents(Input& input, const Viewport& view, Vec2 windowSize) {
    std::vector<SDL_Event> events = std::exchange(pending_, {});
    for (SDL_Event e; SDL_PollEvent(&e);) events.push_back(e);
    bool open = true, pressed = false;
    for (size_t i = 0; i < events.size(); ++i) {
        const SDL_Event& e = events[i];
        bool down = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN;
        bool up = e.type == SDL_MOUSEBUTTONUP || e.type == SDL_FINGERUP;
        if (up && pressed) {  // a quick click: the press gets a frame of its own before the release
            pending_.assign(events.begin() + long(i), events.end());
            break;
        }
        pressed = pressed || down;
        if (e.type == SDL_WINDOWEVENT && LosesPixels(e.window.event)) renderer_->Invalidate();
        open = feeder_.Feed(e, input, view, windowSize) && open;
    }
    return open;
}

void FrontEnd::Close(Scene& scene) {
    closed_ = true;
    scene.Quit();
    audio_->Apply(scene.audio());
}

bool FrontEnd::Frame(Scene& scene, float dt) {
    if (closed_) return false;
    if (!lengthsRegistered_) {
        const SoundBook* sounds = scene.TryGet<SoundBook>();
        if (sounds) RegisterClipLengths(scene.audio(), *sounds);
        audio_->UseBook(sounds);
        lengthsRegistered_ = true;
        x11_->OnConnectionLost([this, &scene] {
            if (std::exchange(closed_, true)) return;
            scene.Quit();
        });
    }
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    const int rate = scene.time.targetFrameRate > 0 ? scene.time.targetFrameRate : 60;
    const double frameSeconds = double(std::max(1, scene.time.renderFrameInterval)) / rate;
    float measured = lastFrame_ ? float(double(start - lastFrame_) / frequency) : float(frameSeconds);
    lastFrame_ = start;

    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    Viewport view = Viewport::Fit(ww, wh);
    bool open = FeedEvents(scene.input, view, {float(ww), float(wh)});
    if (!open || x11_->WindowGone() || hungUp) {
        Close(scene);
        return false;
    }

    scene.Tick(dt > 0 ? dt : std::min(measured, 0.25f));  // a stall does not become one giant step
    audio_->Apply(scene.audio());
    // Nobody sees a minimised or hidden window: the frame runs, the drawing waits.
    if (!(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))) {
        const Uint64 drawStart = SDL_GetPerformanceCounter();
        const double drawCpuStart = ThreadCpuSeconds();
        const std::vector<SDL_Rect>& painted = renderer_->Draw(scene, inPlace_);
        int pw = 1, ph = 1;
        SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
        double area = 0;
        for (const SDL_Rect& r : painted) area += double(r.w) * r.h;
        lastPaintedShare_ = area / (double(pw) * ph);
        if (inPlace_) {
            SDL_RenderFlush(sdlRenderer_);
            if (!painted.empty()) SDL_UpdateWindowSurfaceRects(window_, painted.data(), int(painted.size()));
        } else {
            SDL_RenderPresent(sdlRenderer_);
        }
        lastDrawSeconds_ = double(SDL_GetPerformanceCounter() - drawStart) / frequency;
        lastDrawCpuSeconds_ = ThreadCpuSeconds() - drawCpuStart;
        ++framesDrawn_;
    }
    if (scene.quitRequested()) {
        Close(scene);
        return false;
    }

    double spent = double(SDL_GetPerformanceCounter() - start) / frequency;
    if (spent < frameSeconds) SDL_Delay(Uint32((frameSeconds - spent) * 1000));
    return true;
}

Vec2 FrontEnd::CanvasToScreen(Vec2 canvas) const {
    int x = 0, y = 0, w = 1, h = 1;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    Vec2 p = Viewport::Fit(w, h).ToOutput().Apply(canvas);
    return {p.x + float(x), p.y + float(y)};
}

int RunInWindow(Scene& scene, const WindowOptions& options) {
    try {
        FrontEnd frontEnd(options);
        frontEnd.Run(scene);
        return 0;
    } catch (const StartupError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return e.exitCode;
    }
}

}  // namespace engine::sdl
