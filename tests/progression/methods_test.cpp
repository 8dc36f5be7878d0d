// Buying as many levels as a balance affords: the worked cases and the exact count at the edges.
#include <gtest/gtest.h>

#include <cmath>

#include "progression/methods.hpp"

namespace {

struct BuyCase {
    double c, b, r;
    int k, limit;  // limit < 0: BuyMax
    double cAfter;
    int kAfter;
};

void PrintTo(const BuyCase& t, std::ostream* os) {
    *os << "c=" << t.c << " b=" << t.b << " r=" << t.r << " k=" << t.k << " limit=" << t.limit;
}

class BuyMaxTable : public ::testing::TestWithParam<BuyCase> {};

TEST_P(BuyMaxTable, HugeAndDoubleOverloadsAgree) {
    const BuyCase& t = GetParam();
    HugeNumber c(t.c);
    int k = t.k;
    double cd = t.c;
    int kd = t.k;
    if (t.limit < 0) {
        Methods::BuyMax(c, HugeNumber(t.b), HugeNumber(t.r), k);
        Methods::BuyMax(cd, t.b, t.r, kd);
    } else {
        Methods::BuyMaxLimit(c, HugeNumber(t.b), HugeNumber(t.r), k, t.limit);
        Methods::BuyMaxLimit(cd, t.b, t.r, kd, t.limit);
    }
    EXPECT_EQ(k, t.kAfter);
    EXPECT_EQ(kd, t.kAfter);
    EXPECT_NEAR(c.ToDouble(), t.cAfter, 1e-9 * std::max(1.0, t.cAfter));
    EXPECT_NEAR(cd, t.cAfter, 1e-9 * std::max(1.0, t.cAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuyMaxTable,
    ::testing::Values(BuyCase{70, 10, 2, 0, -1, 0, 3},          // 10 + 20 + 40
                      BuyCase{69, 10, 2, 0, -1, 39, 2},         // 10 + 20
                      BuyCase{0, 10, 2, 0, -1, 0, 0},           // nothing affordable
                      BuyCase{9, 10, 2, 4, -1, 9, 4},           // below the next price
                      BuyCase{30, 10, 1.07, 0, -1, 9.3, 2},     // 10 + 10.7
                      BuyCase{10000, 10, 2, 3, 5, 9760, 5},     // six affordable, lowered to two
                      BuyCase{1e9, 10, 2, 5, 5, 1e9, 5},        // at the limit: nothing
                      BuyCase{1e9, 10, 2, 7, 5, 1e9, 7}));      // past the limit: nothing, never back

// The count is the largest n whose price is at most the balance, also where the balance sits
// exactly on, or a hair below, the price of a whole number of levels.
TEST(AffordableCount, IsExactAtTheEdgesOfEveryLevel) {
    const double growths[] = {1.07, 1.09, 1.1, 1.13, 1.165, 1.37, 1.4, 2, static_cast<double>(1.12f)};
    const double bases[] = {10, 25, 2000, 3e14, 1e16};
    int checked = 0;
    for (double r : growths)
        for (double b : bases)
            for (int k : {0, 1, 17, 250})
                for (int n : {1, 2, 3, 7, 40, 100, 333}) {
                    const HugeNumber price = Methods::SeriesPrice(HugeNumber(b), HugeNumber(r), k, n);
                    const HugeNumber below = price * HugeNumber(1 - 1e-15);
                    ASSERT_EQ(Methods::AffordableCount(price, b, r, k), n) << r << " " << b << " " << k;
                    const int under = Methods::AffordableCount(below, b, r, k);
                    ASSERT_TRUE(under == n - 1 || (under == n && price <= below)) << r << " " << b << " " << k << " " << n;
                    // Whatever the count, the buy goes through: never a count whose price is short.
                    HugeNumber c = below;
                    int level = k;
                    Methods::BuyMax(c, HugeNumber(b), HugeNumber(r), level);
                    ASSERT_EQ(level, k + under);
                    ASSERT_GE(c, HugeNumber(0));
                    ++checked;
                }
    EXPECT_GT(checked, 1000);
}

TEST(AffordableCount, NeverCarriesALevelPastTheLargestInt) {
    EXPECT_EQ(Methods::AffordableCount(HugeNumber::MaxValue(), HugeNumber(1), HugeNumber(1.0000001), 0), INT_MAX);
    EXPECT_EQ(Methods::AffordableCount(HugeNumber::MaxValue(), HugeNumber(1), HugeNumber(1.0000001), INT_MAX), 0);
}

}  // namespace

// Hidden, a group is see-through and lets the pointer pass; shown, all three come back.
TEST(Methods, CanvasGroupChangerHidesAndShowsAGroup) {
    engine::Scene scene;
    engine::Node& panel = scene.CreateNode("panel");
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    Methods::CanvasGroupChanger(false, group);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.interactable);
    EXPECT_FALSE(group.blocksRaycasts);
    EXPECT_FALSE(engine::GroupsAllowInput(panel));
    Methods::CanvasGroupChanger(true, group);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.interactable);
    EXPECT_TRUE(group.blocksRaycasts);
    EXPECT_TRUE(engine::GroupsAllowInput(panel));
}

// The span of balances that afford the same count: its ends are the edges where the count
// changes, so a screen that holds a count while the balance stays inside shows what a fresh
// count would.
TEST(AffordableCount, TheSpanOfACountEndsWhereTheCountChanges) {
    for (double r : {1.07, 1.15, 1.37, 2.0})
        for (double b : {10.0, 2000.0, 1e16})
            for (int k : {0, 17, 250})
                for (double c : {0.0, 5.0, 1e3, 1e9, 3.5e42}) {
                    const HugeNumber balance(c);
                    const Methods::AffordableSpan span = Methods::AffordableCountSpan(balance, HugeNumber(b), HugeNumber(r), k);
                    ASSERT_EQ(span.count, Methods::AffordableCount(balance, HugeNumber(b), HugeNumber(r), k));
                    ASSERT_TRUE(span.Holds(balance)) << r << " " << b << " " << k << " " << c;
                    if (span.low) {
                        EXPECT_EQ(Methods::AffordableCount(*span.low, HugeNumber(b), HugeNumber(r), k), span.count);
                        EXPECT_EQ(Methods::AffordableCount(*span.low * HugeNumber(1 - 1e-12), HugeNumber(b), HugeNumber(r), k),
                                  span.count - 1);
                    } else {
                        EXPECT_EQ(span.count, 0);
                    }
                    ASSERT_TRUE(span.high.has_value());
                    EXPECT_EQ(Methods::AffordableCount(*span.high, HugeNumber(b), HugeNumber(r), k), span.count + 1);
                    EXPECT_EQ(Methods::AffordableCount(*span.high * HugeNumber(1 - 1e-12), HugeNumber(b), HugeNumber(r), k),
                              span.count);
                }
}
