// A real window under Xvfb, on a laptop's screen and on a desktop's: it opens whole on the
// screen, a button clicked from outside (xdotool) runs its listener, and a window destroyed from
// outside closes the game cleanly.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "engine/sdl/front_end.hpp"
#include "tests/engine/temp_dir.hpp"
#include "tests/sdl/virtual_display.hpp"
#include "tests/sdl/widget_scene.hpp"

namespace {
using namespace engine;

constexpr const char* kChildFlag = "HI_SDL_WINDOW_CHILD";

bool OnPath(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a command and returns what it printed, with its exit status.
std::string Capture(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        status = -1;
        return out;
    }
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), int(buffer.size()), pipe)) out += buffer.data();
    status = pclose(pipe);
    return out;
}

// Runs at least one frame, then frames until done() holds or a generous deadline passes (a busy
// machine is slow, not wrong); false when the window closed first.
template <class Done>
bool FramesUntil(sdl::FrontEnd& frontEnd, Scene& scene, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    do {
        if (!frontEnd.Frame(scene)) return false;
    } while (!done() && std::chrono::steady_clock::now() < deadline);
    return true;
}

// The window is mapped and can be found from outside (a search before that finds nothing).
bool Shown(const std::string& title) {
    return std::system(("xdotool search --onlyvisible --name '^" + title + "$' >/dev/null 2>&1").c_str()) == 0;
}

// The "NAME=value" lines of xdotool's --shell output.
std::map<std::string, int> ShellValues(const std::string& out) {
    std::map<std::string, int> values;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (auto eq = line.find('='); eq != std::string::npos) values[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
    return values;
}

// Counts back-key presses and sees the application-quit callback.
struct Watcher : Component {
    int backPresses = 0;
    bool quitCalled = false;
    void Update() override { backPresses += scene().input.GetKeyDown(Key::Escape) ? 1 : 0; }
    void OnApplicationQuit() override { quitCalled = true; }
};

// Runs inside the virtual display only (started by the test below).
TEST(SdlWindow, ClickedButtonRunsItsListenerInsideXvfb) {
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "runs inside the virtual display started by OpensUnderXvfb";
    Scene scene;
    scene.time.targetFrameRate = 120;
    Node& canvas = sdl_test::MakeCanvas(scene);
    Image& image = sdl_test::SolidBox(scene, &canvas, "Click", {340, 760, 400, 400}, {0.5f, 0.1f, 0.1f, 1});
    Button& button = image.node().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Watcher& watcher = canvas.AddComponent<Watcher>();

    sdl::WindowOptions options;
    options.title = "click-me";
    options.softwareRenderer = true;
    sdl::FrontEnd frontEnd(options);
    Uint64 start = SDL_GetTicks64();
    for (int i = 0; i < 24; ++i) ASSERT_TRUE(frontEnd.Frame(scene));
    EXPECT_GE(SDL_GetTicks64() - start, 24 * 1000 / 120 * 8 / 10) << "frames are paced to the target rate";
    ASSERT_TRUE(FramesUntil(frontEnd, scene, [] { return Shown("click-me"); }));
    ASSERT_TRUE(Shown("click-me"));

    Vec2 at = frontEnd.CanvasToScreen(image.node().Center());
    std::string click = "xdotool mousemove " + std::to_string(int(at.x)) + " " + std::to_string(int(at.y)) +
                        " click 1";
    ASSERT_EQ(std::system(click.c_str()), 0) << click;
    ASSERT_TRUE(FramesUntil(frontEnd, scene, [&] { return clicks > 0; }));
    EXPECT_EQ(clicks, 1);

    ASSERT_EQ(std::system("xdotool key Escape"), 0);  // the back key
    ASSERT_TRUE(FramesUntil(frontEnd, scene, [&] { return watcher.backPresses > 0; }));
    EXPECT_EQ(watcher.backPresses, 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(frontEnd.Frame(scene));
    EXPECT_TRUE(watcher.quitCalled) << "closing the window runs the application-quit callbacks";
}

// The window opens as large as the canvas's shape allows and whole on the screen, where the X
// server has it (not only where the game asked for it); dragged to another shape, the canvas
// stays whole and centred in it.
TEST(SdlWindow, OpensWholeOnTheScreenInsideXvfb) {
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "runs inside the virtual display started by OpensUnderXvfb";
    Scene scene;
    sdl_test::MakeCanvas(scene);
    sdl::WindowOptions options;
    options.title = "whole-window";
    options.softwareRenderer = true;
    sdl::FrontEnd frontEnd(options);
    ASSERT_TRUE(FramesUntil(frontEnd, scene, [] { return Shown("whole-window"); }));
    SDL_Rect screen{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &screen), 0);
    int status = 0;
    std::string out = Capture("xdotool search --onlyvisible --name '^whole-window$' getwindowgeometry --shell", status);
    ASSERT_EQ(status, 0) << out;
    std::map<std::string, int> at = ShellValues(out);
    const int x = at["X"], y = at["Y"], w = at["WIDTH"], h = at["HEIGHT"];
    const std::string where = "window " + std::to_string(w) + "x" + std::to_string(h) + "+" + std::to_string(x) + "+" +
                              std::to_string(y) + " on " + std::to_string(screen.w) + "x" + std::to_string(screen.h);
    EXPECT_TRUE(x >= screen.x && y >= screen.y && x + w <= screen.x + screen.w && y + h <= screen.y + screen.h) << where;
    EXPECT_TRUE(w == screen.w || h == screen.h) << "as large as fits: " << where;
    EXPECT_NEAR(double(w) / h, kCanvasWidth / kCanvasHeight, 1.0 / h) << where;
    EXPECT_NEAR(x - screen.x, (screen.w - w) / 2, 1) << "centred: " << where;
    EXPECT_NEAR(y - screen.y, (screen.h - h) / 2, 1) << "centred: " << where;

    SDL_SetWindowSize(frontEnd.window(), 900, 500);
    ASSERT_TRUE(FramesUntil(frontEnd, scene, [&] {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(frontEnd.window(), &ww, &wh);
        return ww == 900 && wh == 500;
    }));
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(frontEnd.window(), &wx, &wy);
    const Vec2 topLeft = frontEnd.CanvasToScreen({0, 0}), bottomRight = frontEnd.CanvasToScreen({kCanvasWidth, kCanvasHeight});
    EXPECT_NEAR(topLeft.y, float(wy), 1);
    EXPECT_NEAR(bottomRight.y, float(wy + 500), 1);
    EXPECT_NEAR((bottomRight.x - topLeft.x) / (bottomRight.y - topLeft.y), kCanvasWidth / kCanvasHeight, 0.01);
    EXPECT_NEAR(topLeft.x - float(wx), float(wx + 900) - bottomRight.x, 1) << "letterboxed in the middle";
}

// Another client destroying the window (xdotool windowclose) closes the game like the close
// button: the quit callbacks run (the game saves) and the process goes on to exit normally.
TEST(SdlWindow, WindowDestroyedFromOutsideClosesInsideXvfb) {
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "runs inside the virtual display started by OpensUnderXvfb";
    Scene scene;
    Node& canvas = sdl_test::MakeCanvas(scene);
    Watcher& watcher = canvas.AddComponent<Watcher>();
    sdl::WindowOptions options;
    options.title = "destroyed-from-outside";
    options.softwareRenderer = true;
    {
        sdl::FrontEnd frontEnd(options);
        ASSERT_TRUE(FramesUntil(frontEnd, scene, [] { return Shown("destroyed-from-outside"); }));
        ASSERT_TRUE(Shown("destroyed-from-outside"));
        ASSERT_EQ(std::system("xdotool search --onlyvisible --name '^destroyed-from-outside$' windowclose"), 0);
        EXPECT_FALSE(FramesUntil(frontEnd, scene, [] { return false; })) << "the front end notices its window is gone";
        EXPECT_TRUE(watcher.quitCalled);
    }  // tearing down a destroyed window must not end the process in Xlib's error handler
    SUCCEED();
}

// A hidden (or minimised) window is not drawn; its frames still run.
TEST(SdlWindow, AHiddenWindowIsNotDrawnInsideXvfb) {
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "runs inside the virtual display started by OpensUnderXvfb";
    Scene scene;
    Watcher& watcher = sdl_test::MakeCanvas(scene).AddComponent<Watcher>();
    sdl::WindowOptions options;
    options.softwareRenderer = true;
    sdl::FrontEnd frontEnd(options);
    ASSERT_TRUE(frontEnd.Frame(scene));
    EXPECT_EQ(frontEnd.framesDrawn(), 1);
    SDL_HideWindow(frontEnd.window());
    const long long ticks = scene.time.frameCount;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frontEnd.Frame(scene));
    EXPECT_EQ(frontEnd.framesDrawn(), 1);
    EXPECT_EQ(scene.time.frameCount, ticks + 5) << "the game goes on";
    SDL_ShowWindow(frontEnd.window());
    ASSERT_TRUE(frontEnd.Frame(scene));
    EXPECT_EQ(frontEnd.framesDrawn(), 2);
    EXPECT_FALSE(watcher.quitCalled);
}

// Closing the terminal the game was started from (SIGHUP) closes it the same way.
TEST(SdlWindow, HangUpClosesInsideXvfb) {
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "runs inside the virtual display started by OpensUnderXvfb";
    Scene scene;
    Watcher& watcher = sdl_test::MakeCanvas(scene).AddComponent<Watcher>();
    sdl::WindowOptions options;
    options.softwareRenderer = true;
    sdl::FrontEnd frontEnd(options);
    ASSERT_TRUE(frontEnd.Frame(scene));
    std::raise(SIGHUP);
    EXPECT_FALSE(frontEnd.Frame(scene));
    EXPECT_TRUE(watcher.quitCalled);
}

// SDL falls back to drivers that show nothing; the game must not run on unseen in one.
TEST(SdlWindow, WithoutADisplayTheGameSaysSoAndEnds) {
    if (std::getenv(kChildFlag)) GTEST_SKIP() << "the child run";
    test::TempDir dir;
    int status = 0;
    std::string out = Capture("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 60 " +
                                  std::string(HI_GAME_EXE) + " --data-dir '" + dir.path().string() + "'",
                              status);
    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), sdl::kExitNoWindow) << out;
    EXPECT_NE(out.find("cannot open a window"), std::string::npos) << out;
}

// Every window test above, in a virtual display of a laptop's screen and of a desktop's.
TEST(SdlWindow, OpensUnderXvfb) {
    if (std::getenv(kChildFlag)) GTEST_SKIP() << "the child run";
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    for (const char* screen : {"1280x800x24", "1920x1080x24"}) {
        sdl_test::VirtualDisplay display(screen);
        ASSERT_FALSE(display.name().empty()) << "Xvfb did not start with a screen of " << screen;
        // The child still stops at any memory error; its leak check is off because SDL unloads the
        // X11 driver's libraries at quit, so what they keep cannot be told apart from a leak of ours.
        // The headless drawing path runs with the leak check in every other test.
        std::string command = std::string(kChildFlag) + "=1 DISPLAY=" + display.name() +
                              " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                              std::filesystem::read_symlink("/proc/self/exe").string() +
                              " --gtest_filter='SdlWindow.*InsideXvfb'";
        int status = 0;
        std::string out = Capture(command, status);
        EXPECT_EQ(status, 0) << screen << "\n" << out;
        EXPECT_NE(out.find("[  PASSED  ] 5 tests"), std::string::npos) << screen << "\n" << out;
        EXPECT_EQ(out.find("X Error"), std::string::npos) << screen << "\n" << out;
    }
}

}  // namespace
