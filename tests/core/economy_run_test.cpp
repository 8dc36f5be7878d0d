// A played stretch of the game: taps at given times on top of income per second. The sanity
// at the end is what the two formulas predict, frame by frame, to the last bit.
#include "../app/game_fixture.hpp"

namespace {

class EconomyRun : public GameFixture {};

TEST_F(EconomyRun, TapsAtGivenTimesOnTopOfIncomePerSecond) {
    Frames(1);
    data().tutorialFinished = true;
    data().tutorialProgress = 8;
    data().coins = 0;
    data().productionUpgrade1Level = 2;  // 15,000 per second
    data().monsterUpgrades[1] = true;     // 101 a tap before the last factor 10
    const HugeNumber perTap = game().TotalClickValue();
    const HugeNumber perSecond = game().TotalCoinsPerSecond();
    ASSERT_EQ(perTap, HugeNumber(1010));
    ASSERT_EQ(perSecond, HugeNumber(15'000));
    const HugeNumber perFrame = perSecond * HugeNumber(static_cast<float>(kDt));

    const double tapTimes[] = {1.0, 2.5, 2.55, 4.0, 7.25};
    HugeNumber predicted = 0;
    long long frames = 0;
    for (double t : tapTimes) {
        for (; static_cast<double>(frames) * kDt < t; ++frames) {
            Frames(1);
            predicted = predicted + perFrame;
        }
        // The press takes one frame; the tap lands in the next, before that frame's income.
        Tap("Click");
        frames += 2;
        predicted = predicted + perFrame + perTap + perFrame;
    }
    Seconds(1);
    for (int i = 0; i < 60; ++i) predicted = predicted + perFrame;
    EXPECT_EQ(data().coins, predicted) << data().coins.ToString() << " vs " << predicted.ToString();
    EXPECT_EQ(data().clicks, 5);
}

}  // namespace
