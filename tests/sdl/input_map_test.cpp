/*
 * Checks how SDL events become the engine's input: key codes map to engine keys, and mouse,
 * finger, wheel and text events pass through an EventFeeder into Input. Positions are turned from
 * window coordinates into canvas pixels through the letterboxed Viewport. One feeder and one Input
 * serve the whole pointer test, so the order of its events matters.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/sdl/input_map.hpp"

namespace {
using namespace engine;
using namespace engine::sdl;

TEST(InputMap, KeysIncludingTheBackKey) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    } cases[] = {{SDLK_a, Key::A},          {SDLK_z, Key::Z},          {SDLK_0, Key::Alpha0},   {SDLK_9, Key::Alpha9},
                 {SDLK_KP_0, Key::Keypad0}, {SDLK_KP_1, Key::Keypad1}, {SDLK_KP_9, Key::Keypad9}, {SDLK_LALT, Key::LeftAlt},
                 {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Return}};
    for (const Case& c : cases) {
        auto got = KeyFromSdl(c.sdl);
        // An assert, because the result is dereferenced next. A key with no mapping, such as F1,
        // gives an empty result.
        ASSERT_TRUE(got) << c.sdl;
        EXPECT_EQ(*got, c.key) << c.sdl;
    }
    EXPECT_FALSE(KeyFromSdl(SDLK_F1));
}

TEST(InputMap, PointerArrivesInCanvasPixels) {
    EventFeeder feeder;
    Input input;
    const Viewport view = Viewport::Fit(1000, 960);  // scale 0.5, bars of 230 on each side
    const Vec2 window{1000, 960};

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // x loses the 230 bar and is divided by the scale: (500 - 230) / 0.5 = 540. y has no bar: 480
    // / 0.5 = 960.
    e.button.x = 230 + 270, e.button.y = 480;
    EXPECT_TRUE(feeder.Feed(e, input, view, window));
    EXPECT_TRUE(input.GetMouseButtonDown());
    EXPECT_EQ(input.mousePosition(), (Vec2{540, 960}));

    input.EndFrame();
    e.button.which = SDL_TOUCH_MOUSEID;  // SDL's mouse copy of a touch: the finger event counts instead
    e.type = SDL_MOUSEBUTTONUP;
    feeder.Feed(e, input, view, window);
    EXPECT_FALSE(input.GetMouseButtonUp());

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window: 0.5 × 1000 = 500 and 0.25 × 960 =
    // 240, which map to 540 and 480 on the canvas.
    finger.tfinger.x = 0.5f, finger.tfinger.y = 0.25f;
    feeder.Feed(finger, input, view, window);
    EXPECT_EQ(input.mousePosition(), (Vec2{540, 480}));
    finger.tfinger.fingerId = 4;  // a second finger does not move the pointer
    finger.tfinger.x = 0.9f;
    feeder.Feed(finger, input, view, window);
    EXPECT_EQ(input.mousePosition(), (Vec2{540, 480}));

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "Ana");
    feeder.Feed(text, input, view, window);
    EXPECT_EQ(input.typedText(), "Ana");

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -2;
    // (330 - 230) / 0.5 = 200 and 50 / 0.5 = 100.
    wheel.wheel.mouseX = 230 + 100, wheel.wheel.mouseY = 50;
    feeder.Feed(wheel, input, view, window);
    EXPECT_EQ(input.mouseScrollDelta(), (Vec2{0, -2}));
    EXPECT_EQ(input.wheelPosition(), (Vec2{200, 100}));
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling: the same way on screen
    feeder.Feed(wheel, input, view, window);
    // Wheel steps add up until the frame ends: the first event's -2 and the flipped one's +2
    // cancel out.
    EXPECT_EQ(input.mouseScrollDelta(), (Vec2{0, 0}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // False tells the caller to stop; the click above returned true.
    EXPECT_FALSE(feeder.Feed(quit, input, view, window));
}

}  // namespace
