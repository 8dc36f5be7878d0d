// The values the player records can hold: a saved negative count or currency reads as 0 with a
// warning, in either record, and counters stop at their largest value instead of wrapping.
#include <limits>

#include "engine/log.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

class RecordValues : public GameFixture {};

TEST_F(RecordValues, ANegativeCountOrCurrencyReadsAsZero) {
    data().souls = HugeNumber(-5000);
    data().coins = HugeNumber(-1.5e30);
    data().clickUpgrade1Level = -3;
    data().boostCooldown = -2.5f;  // a float holds any value
    gameData().arenaPoints = HugeNumber(-3000000);
    gameData().woodSword = -5;
    gameData().saciLevel = -7;
    data().SaveNow();
    gameData().SaveGameValues();
    Frames(1);
    Kill();
    engine::LogCapture log;
    Launch();
    Frames(1);
    EXPECT_EQ(data().souls, HugeNumber(0));
    EXPECT_EQ(data().coins, HugeNumber(0));
    EXPECT_EQ(data().clickUpgrade1Level, 0);
    EXPECT_EQ(data().boostCooldown, -2.5f);
    EXPECT_EQ(gameData().arenaPoints, HugeNumber(0));
    EXPECT_EQ(gameData().woodSword, 0);
    EXPECT_EQ(gameData().saciLevel, 0);
    for (const char* field : {"PlayerData.souls", "PlayerData.coins", "PlayerData.clickUpgrade1Level"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string(field) + " was saved negative")) << field;
    for (const char* field : {"arenaPoints", "woodSword", "saciLevel"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string("second record's ") + field + " was saved negative"))
            << field;
    EXPECT_TRUE(scene().Get<engine::DataFolder>().Troubles().empty()) << "a negative value is mended, the file is not set aside";

    // Saved back as read: the next launch finds nothing to mend.
    engine::LogCapture again;
    Restart();
    Frames(1);
    EXPECT_EQ(gameData().arenaPoints, HugeNumber(0));
    EXPECT_FALSE(again.Contains(engine::LogLevel::Warning, "was saved negative"));
}

TEST_F(RecordValues, ATapCounterAtItsLargestValueStaysThere) {
    FriendAtRest();
    data().clicks = std::numeric_limits<int>::max();
    data().crits = std::numeric_limits<int>::max();
    data().criticalChanceLevel = 1000;  // every tap a critical one
    Tap("Click");
    EXPECT_EQ(data().clicks, std::numeric_limits<int>::max());
    EXPECT_EQ(data().crits, std::numeric_limits<int>::max());
    data().clicks = 7;
    Tap("Click");
    EXPECT_EQ(data().clicks, 8);
}

}  // namespace
