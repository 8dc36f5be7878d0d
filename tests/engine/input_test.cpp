/*
 * Checks the reading of key names and an input state that lives from frame to frame. Events change
 * the state at once; EndFrame then clears what lasts one frame, such as presses, releases and
 * typed text, and keeps what is still held. The pointer shows up both as a mouse button and as a
 * single touch.
 */
#include "engine/input.hpp"

#include <gtest/gtest.h>

using namespace engine;

TEST(Input, ParsesKeyNames) {
    struct Case {
        const char* name;
        Key key;
    } cases[] = {{"A", Key::A},           {"Z", Key::Z},           {"0", Key::Alpha0},    {"Alpha7", Key::Alpha7},
                 {"Keypad6", Key::Keypad6}, {"LeftAlt", Key::LeftAlt}, {"Back", Key::Escape}, {"Escape", Key::Escape},
                 {"Return", Key::Return}};
    for (auto& c : cases) {
        Key k{};
        ASSERT_TRUE(ParseKey(c.name, k)) << c.name;
        EXPECT_EQ(k, c.key) << c.name;
    }
    Key k{};
    // Names are case-sensitive, and a prefix without its digit is refused.
    for (const char* bad : {"", "a", "AB", "Alpha", "Keypad", "F13"}) EXPECT_FALSE(ParseKey(bad, k)) << bad;
}

TEST(Input, KeysAndPointerLastOneFrame) {
    Input in;
    in.KeyDown(Key::R);
    EXPECT_TRUE(in.GetKeyDown(Key::R));
    EXPECT_TRUE(in.GetKey(Key::R));
    in.EndFrame();
    EXPECT_FALSE(in.GetKeyDown(Key::R));
    EXPECT_TRUE(in.GetKey(Key::R)) << "still held";
    in.KeyUp(Key::R);
    EXPECT_TRUE(in.GetKeyUp(Key::R));
    EXPECT_FALSE(in.GetKey(Key::R));

    in.PointerDown({10, 20});
    in.Type("hi");
    EXPECT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(in.GetMouseButtonDown());
    in.EndFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.typedText(), "");
    in.PointerMove({30, 40});
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    in.PointerUp({30, 40});
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(in.GetMouseButtonUp());
    EXPECT_EQ(in.mousePosition(), (Vec2{30, 40}));
    // The ended touch stays readable until here, so each frame can see the release once.
    in.EndFrame();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_FALSE(in.GetMouseButton());
}

TEST(Input, ATapWithinOneFrameIsSeenAsEnded) {
    Input in;
    in.PointerDown({5, 5});
    // Ended replaces Began in the touch, but the button still reports both its press and its
    // release.
    in.PointerUp({5, 5});
    EXPECT_TRUE(in.GetMouseButtonDown());
    EXPECT_TRUE(in.GetMouseButtonUp());
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
}
