// The screen table: a screen added by any subsystem opens and closes through the driver like the
// game's own, and its hooks run as it opens and as the screens close.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/screen_table.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

using ScreenTableTest = GameFixture;

TEST_F(ScreenTableTest, AnAddedScreenOpensWithItsRuleAndRunsItsHooks) {
    FriendAtRest();  // its panel would take the back key first
    Frames(1);
    ScreenTable& screens = scene().Get<ScreenTable>();
    engine::Node& canvas = scene().CreateNode("cryptGroup", &node("MainCanvas"));
    canvas.SetActive(false);
    std::vector<std::string> calls;
    screens.Add({.id = "crypt", .canvas = &canvas, .title = "settings", .header = kNoHeader});
    screens.OnOpen("crypt", [&] { calls.push_back("open:" + std::to_string(canvas.activeSelf())); });
    screens.OnLeave("crypt", [&] { calls.push_back("leave:" + std::to_string(canvas.activeSelf())); });
    // Another subsystem hooks a screen it does not own.
    screens.OnOpen("upgrade", [&] { calls.push_back("upgrade"); });

    game().ChangeTabs("crypt");
    EXPECT_TRUE(shown("cryptGroup"));
    EXPECT_FALSE(shown("mainMenuGroup"));
    EXPECT_FALSE(shown("header"));
    EXPECT_EQ(text("transitionText"), "Settings");
    EXPECT_TRUE(screens.IsOpen("crypt"));
    // Leave hooks run on every close, before the canvases close; open hooks after the canvas shows.
    EXPECT_EQ(calls, (std::vector<std::string>{"leave:0", "open:1"}));

    calls.clear();
    game().ChangeTabs("crypt");  // already open: nothing happens
    EXPECT_TRUE(calls.empty());

    Key(engine::Key::Escape);  // the back key leaves it, as its row allows
    EXPECT_TRUE(shown("mainMenuGroup"));
    EXPECT_FALSE(shown("cryptGroup"));
    EXPECT_EQ(calls, (std::vector<std::string>{"leave:1"}));

    calls.clear();
    game().ChangeTabs("upgrade");
    EXPECT_EQ(calls, (std::vector<std::string>{"leave:0", "upgrade"}));
}

TEST_F(ScreenTableTest, WiringMistakesThrow) {
    ScreenTable& screens = scene().Get<ScreenTable>();
    EXPECT_THROW(screens.Add({.id = "main"}), std::logic_error);
    EXPECT_THROW(screens.OnOpen("nowhere", [] {}), std::logic_error);
    EXPECT_THROW(screens.OnLeave("nowhere", [] {}), std::logic_error);
}

}  // namespace
