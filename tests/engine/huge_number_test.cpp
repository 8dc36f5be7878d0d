/*
 * Checks a number kept as a decimal mantissa and a whole exponent, worth mantissa * 10^exponent,
 * which reaches far past the range of a double. The tests build values from plain numbers or from
 * the two parts, run them through arithmetic, powers, logarithms, text and JSON, and compare the
 * results field by field or as doubles. One normal form underlies it all: each value has a single
 * spelling, so equal results must have equal fields. Results too large stop at the maximum and
 * those too small become zero, so neither NaN nor infinity is ever stored.
 */
#include "engine/huge_number.hpp"

#include <cmath>
#include <limits>
#include <type_traits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/huge_number_extensions.hpp"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

HugeNumber Parts(double m, std::int64_t e) { return HugeNumber::FromParts(m, e); }

// The normal form: zero is a positive zero with exponent 0, and any other value has a finite
// mantissa from 1 up to but not including 10 in size, with an exponent no further from zero than
// kMaxExponent.
bool IsNormal(HugeNumber x) {
    if (x.mantissa == 0) return x.exponent == 0 && !std::signbit(x.mantissa);
    return std::isfinite(x.mantissa) && std::fabs(x.mantissa) >= 1 && std::fabs(x.mantissa) < 10 &&
           std::llabs(x.exponent) <= HugeNumber::kMaxExponent;
}

}  // namespace

static_assert(std::is_trivially_copyable_v<HugeNumber>);
// Sixteen bytes leave room for two eight-byte fields and nothing more, so a further member or a
// virtual method would fail here.
static_assert(sizeof(HugeNumber) == 16);

TEST(HugeNumber, ConvertsPlainNumbersInAndOut) {
    // The list runs from the smallest subnormal to the largest double. Near 5e-324 one scaling
    // step is not enough, since 1e324 is past the double range and 1e-324 rounds to zero.
    for (double value : {0.0, 1.0, -1.0, 0.01, 37.0, 1e6, 123456789.0, -2.5e-7, 9.999999999999998,
                         1e300, 1e-300, 1.7976931348623157e308, 5e-324, 4.9e-310}) {
        const HugeNumber x = value;
        EXPECT_TRUE(IsNormal(x)) << value;
        EXPECT_EQ(x.ToDouble(), value) << value;
    }
    EXPECT_EQ(HugeNumber(7).mantissa, 7);
    EXPECT_EQ(HugeNumber(std::int64_t{123456789012345}).ToDouble(), 123456789012345.0);
    EXPECT_EQ(HugeNumber(0.1f).ToFloat(), 0.1f);
    EXPECT_EQ(HugeNumber(-1.5f).ToDouble(), -1.5);
    // A negative zero has to lose its sign on the way in, or zero would have two spellings.
    const HugeNumber minusZero = -0.0;
    EXPECT_FALSE(std::signbit(minusZero.mantissa));
}

TEST(HugeNumber, WholeNumbersRoundTripExactly) {
    // The decimal mantissa is coarser than the double just below each power of ten: make sure the
    // stored mantissa still gives the number back.
    for (std::int64_t scale = 1; scale <= 100'000'000'000'000; scale *= 10)
        for (std::int64_t offset : {-3, -2, -1, 1, 2, 3, 7}) {
            // With scale 1000 and offset -3 this gives 7997, and the line after next gives 10003;
            // offset 3 gives 8003 and 9997. The largest value tried is 10^15 + 3, below 2^53, so
            // each one has an exact double to compare with.
            const std::int64_t value = scale * 8 + offset;
            EXPECT_EQ(HugeNumber(value).ToDouble(), static_cast<double>(value)) << value;
            EXPECT_EQ(HugeNumber(scale * 10 - offset).ToDouble(), static_cast<double>(scale * 10 - offset));
        }
    int wrong = 0;
    // Mismatches are counted and checked once at the end, so a broken conversion gives one failure
    // instead of thousands.
    for (std::int64_t value = 0; value < 200000; ++value) wrong += HugeNumber(value).ToDouble() != value;
    // Runs through 1, 4, 13, 40, 121 and so on, a thin sample of the whole numbers up to 2^52.
    for (std::int64_t value = 1; value < (std::int64_t{1} << 52); value = value * 3 + 1)
        wrong += HugeNumber(value).ToDouble() != static_cast<double>(value);
    EXPECT_EQ(wrong, 0);
    // Whole numbers stay whole through running sums.
    HugeNumber sum;
    for (int i = 1; i <= 1000; ++i) sum += i;
    EXPECT_EQ(sum.ToDouble(), 500500);
    EXPECT_EQ(HugeNumber::Floor(803), HugeNumber(803));
}

TEST(HugeNumber, MantissaThatRoundsToTenBecomesOne) {
    const HugeNumber x = Parts(9.9999999999999999, 4);  // the literal is 10.0
    EXPECT_EQ(x.mantissa, 1);
    // 10 * 10^4 is respelled as 1 * 10^5: the mantissa must stay below 10, so the exponent takes
    // the carry.
    EXPECT_EQ(x.exponent, 5);
    EXPECT_EQ(Parts(99.5, 3).exponent, 4);
    EXPECT_EQ((HugeNumber(5) + HugeNumber(5)), HugeNumber(10));
    EXPECT_EQ((HugeNumber(5) + HugeNumber(5)).mantissa, 1);
    // The logarithm of this value rounds to exactly 23 in a double, so an exponent taken from its
    // floor alone would be one too high and leave a mantissa below 1.
    const HugeNumber justBelow = std::nextafter(1e23, 0.0);
    EXPECT_TRUE(IsNormal(justBelow));
    EXPECT_EQ(justBelow.exponent, 22);
}

TEST(HugeNumber, ArithmeticOnWholeNumbersIsExact) {
    const HugeNumber a = 1234, b = 1;
    EXPECT_EQ((a + b).ToDouble(), 1235);
    EXPECT_EQ((a - b).ToDouble(), 1233);
    EXPECT_EQ((a * 1000).ToDouble(), 1234000);
    EXPECT_EQ((HugeNumber(70) / 10).ToDouble(), 7);
    EXPECT_EQ(HugeNumber(8) - HugeNumber(8), HugeNumber());
    EXPECT_EQ(-HugeNumber(3), HugeNumber(-3));
    // The compound operators run through 10, 15, 60, 50 and back to 10.
    HugeNumber c = 10;
    c += 5;
    c *= 4;
    c -= 10;
    c /= 5;
    EXPECT_EQ(c, HugeNumber(10));
}

TEST(HugeNumber, FarApartAdditionReturnsTheLargerUnchanged) {
    const HugeNumber big = Parts(1.2345678901234567, 40);
    EXPECT_EQ(big + 1, big);
    EXPECT_EQ(1 + big, big);
    // The exponents are 18 apart, so 9.9e22 is about 1e-17 on the scale of the larger mantissa,
    // well under the spacing of doubles near 1.23.
    EXPECT_EQ(big - Parts(9.9, 22), big);
    const HugeNumber huge = Parts(3.5, 5000);
    EXPECT_EQ(huge + Parts(9.9, 4982), huge);
    EXPECT_EQ(huge + HugeNumber(), huge);
    // Zero has exponent 0, which is above -50, so picking the larger operand by exponent alone
    // would keep the zero and drop the -2e-50.
    EXPECT_EQ(HugeNumber() + Parts(-2, -50), Parts(-2, -50));
}

TEST(HugeNumber, ArithmeticBeyondTheDoubleRange) {
    const HugeNumber a = Parts(5, 400), b = Parts(4, 390);
    // 5 * 4 = 20 at exponent 790 carries to 2 at 791. Two lines below, 4 / 5 = 0.8 at exponent -10
    // borrows to 8 at -11.
    EXPECT_EQ(a * b, Parts(2, 791));
    EXPECT_EQ(a / b, Parts(1.25, 10));
    EXPECT_EQ(b / a, Parts(8, -11));
    const HugeNumber sum = a + Parts(5, 399);
    EXPECT_EQ(sum.exponent, 400);
    EXPECT_DOUBLE_EQ(sum.mantissa, 5.5);
    EXPECT_EQ(a - a, HugeNumber());
    // 1e310 is already past the double range though the product is 1, so the operands cannot
    // simply be turned into doubles first.
    EXPECT_EQ((Parts(1, 310) * Parts(1, -310)), HugeNumber(1));
    // Results that cross the edge of the double range either way.
    EXPECT_EQ(Parts(5, 299) * Parts(4, 2), Parts(2, 302));
    EXPECT_EQ(Parts(5, 150) * Parts(2, 150), Parts(1, 301));
    EXPECT_EQ(Parts(6, 302) / Parts(2, 5), Parts(3, 297));
    EXPECT_EQ(Parts(9, 300) + Parts(2, 300), Parts(1.1, 301));
    EXPECT_EQ(Parts(-9, 300) + Parts(-2, 300), Parts(-1.1, 301));
    // Only the conversion out gives infinity or zero; the number itself still holds 2e500. A float
    // gives up sooner, as 2e40 is past its largest value of about 3.4e38.
    EXPECT_EQ(Parts(2, 500).ToDouble(), kInf);
    EXPECT_EQ(Parts(-2, 500).ToFloat(), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Parts(2, -500).ToDouble(), 0);
    EXPECT_EQ(Parts(2, 40).ToFloat(), std::numeric_limits<float>::infinity());
}

TEST(HugeNumber, NeverHoldsNaNOrInfinity) {
    const HugeNumber max = HugeNumber::MaxValue();
    EXPECT_TRUE(IsNormal(max));
    // Each row reaches a result that plain doubles could not hold or define. Division of a nonzero
    // number by zero gives the maximum with the sign of the numerator, 0 / 0 and NaN give zero, an
    // overflow stops at the maximum of its sign, and an underflow gives zero.
    struct Case {
        const char* what;
        HugeNumber got, expected;
    } cases[] = {
        {"from NaN", kNaN, 0},
        {"from +inf", kInf, max},
        {"from -inf", -kInf, -max},
        {"from float inf", std::numeric_limits<float>::infinity(), max},
        {"parts NaN", Parts(kNaN, 3), 0},
        {"parts inf", Parts(-kInf, 3), -max},
        {"x / 0", HugeNumber(5) / 0, max},
        {"-x / 0", HugeNumber(-5) / 0, -max},
        {"0 / 0", HugeNumber() / 0, 0},
        {"overflowing product", max * max, max},
        {"overflowing negative product", max * -max, -max},
        {"underflowing quotient", Parts(1, -HugeNumber::kMaxExponent) / max, 0},
        {"overflowing sum", max + max, max},
        {"exponent past the maximum", Parts(5, HugeNumber::kMaxExponent + 1), max},
        {"int64 exponent extremes", Parts(5, INT64_MAX), max},
        {"int64 exponent extremes below", Parts(5, INT64_MIN), 0},
        {"overflowing power", HugeNumber::Pow(HugeNumber(10), INT64_MAX), max},
        {"overflowing big power", HugeNumber::Pow(Parts(1, 1000), HugeNumber(1e300)), max},
        {"underflowing power", HugeNumber::Pow(HugeNumber(0.5), HugeNumber(1e300)), 0},
        {"zero to a negative power", HugeNumber::Pow(HugeNumber(), -2), max},
        {"negative base, fractional exponent", HugeNumber::Pow(HugeNumber(-8), HugeNumber(0.5)), 0},
        {"sqrt of negative", HugeNumber::Sqrt(-4), 0},
        {"Pow10 beyond the maximum", HugeNumber::Pow10(INT64_MAX), max},
        {"Pow10 below the minimum", HugeNumber::Pow10(INT64_MIN), 0},
        {"log of zero back into a number", HugeNumber(HugeNumber::Log10(0)), -HugeNumber(1e15)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(IsNormal(c.got)) << c.what;
        EXPECT_EQ(c.got, c.expected) << c.what << ": " << c.got.ToString();
    }
    EXPECT_TRUE(std::isfinite(HugeNumber::Log10(-5)));
    EXPECT_TRUE(std::isfinite(HugeNumber::Log2(0)));
    // The logarithm of base 1 is zero and would be divided by, and a negative base has no real
    // logarithm; both are answered with 0.
    EXPECT_EQ(HugeNumber::Log(100, 1), 0);
    EXPECT_EQ(HugeNumber::Log(100, -2), 0);
}

TEST(HugeNumber, ComparesAcrossSignsAndExponents) {
    // Listed in strictly rising order, so comparing two indexes gives the expected answer for each
    // pair. Among negative numbers the larger exponent is the smaller value: -1000 comes before
    // -950. Zero, with exponent 0, still has to sort below 5e-400.
    const HugeNumber ordered[] = {-HugeNumber::MaxValue(), Parts(-2, 400), -1000, Parts(-9.5, 2), -1,
                                  Parts(-5, -400), 0, Parts(5, -400), 0.5, 1, 9.5, 10, 1000,
                                  Parts(2, 400), HugeNumber::MaxValue()};
    for (std::size_t i = 0; i < std::size(ordered); ++i)
        for (std::size_t j = 0; j < std::size(ordered); ++j) {
            const HugeNumber a = ordered[i], b = ordered[j];
            EXPECT_EQ(a < b, i < j) << a.ToString() << " < " << b.ToString();
            EXPECT_EQ(a <= b, i <= j);
            EXPECT_EQ(a > b, i > j);
            EXPECT_EQ(a >= b, i >= j);
            EXPECT_EQ(a == b, i == j);
            EXPECT_EQ(a != b, i != j);
        }
    EXPECT_TRUE(HugeNumber(1e6) > 999999);
    EXPECT_TRUE(2.5 < HugeNumber(3));
    EXPECT_TRUE(HugeNumber(3) == 3);
    EXPECT_EQ(HugeNumber::Min(3, -4), HugeNumber(-4));
    EXPECT_EQ(HugeNumber::Max(3, -4), HugeNumber(3));
    EXPECT_EQ(HugeNumber::Abs(-4), HugeNumber(4));
}

TEST(HugeNumber, IntegerPowersAreExact) {
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(2), 40).ToDouble(), 1099511627776.0);
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(3), 20).ToDouble(), 3486784401.0);
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(2), 40), HugeNumber(1099511627776.0));
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(-3), 3), HugeNumber(-27));
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(2), -3), HugeNumber(0.125));
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(1.5), 7), HugeNumber(17.0859375));
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(3), 33).ToDouble(), 5559060566555523.0);  // just below 2^53
    // 20^15 is past 2^53 yet still an exact double, being 2^30 * 5^15.
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(20), 15).ToDouble(), 3.2768e19);
    // Inexact powers stay close to the correctly rounded double power.
    for (double base : {1.07, 1.12, 1.465, 2.5, 0.9, 7.7})
        for (int n : {2, 30, 150, 299}) {
            const double expected = std::pow(base, n);
            // The ratio is compared with 1, so the tolerance is relative and serves 2.5^2 as well
            // as 7.7^299.
            EXPECT_NEAR(HugeNumber::Pow(HugeNumber(base), n).ToDouble() / expected, 1, 1e-13) << base << "^" << n;
        }
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(7), 0), HugeNumber(1));
    // 22 is the last power of ten that a double holds exactly, and 308 the last within its range;
    // the neighbours 23 and 309 test the step past each.
    for (std::int64_t n : {0, 1, 5, 22, 23, 150, 300, 308, 309, 1000, 123456789}) {
        EXPECT_EQ(HugeNumber::Pow(HugeNumber(10), n), Parts(1, n)) << n;
        EXPECT_EQ(HugeNumber::Pow10(n), Parts(1, n)) << n;
        EXPECT_EQ(HugeNumber::Pow10(-n), Parts(1, -n)) << n;
    }
    EXPECT_EQ(HugeNumber::Pow(Parts(1, 100), 5), Parts(1, 500));
    EXPECT_EQ(HugeNumber::Pow10(22).ToDouble(), 1e22);
    EXPECT_EQ(HugeNumber::Pow10(300).ToDouble(), 1e300);
    const HugeNumber big = HugeNumber::Pow(HugeNumber(2), 2000);  // 1.1481306952742545e602
    EXPECT_EQ(big.exponent, 602);
    EXPECT_NEAR(big.mantissa, 1.1481306952742545, 1e-12);
    // A whole exponent given as a HugeNumber must give the same result, to the last bit, as the
    // integer overload.
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(1.12), HugeNumber(3)), HugeNumber::Pow(HugeNumber(1.12), 3));
}

TEST(HugeNumber, FractionalPowersRootsAndFloor) {
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(16), HugeNumber(0.5)), HugeNumber(4));
    const HugeNumber root = HugeNumber::Pow(Parts(1, 1000), HugeNumber(0.5));
    EXPECT_EQ(root.exponent, 500);
    EXPECT_NEAR(root.mantissa, 1, 1e-12);
    EXPECT_EQ(HugeNumber::Sqrt(1e6), HugeNumber(1000));
    EXPECT_EQ(HugeNumber::Sqrt(Parts(4, 1000)), Parts(2, 500));
    // An odd exponent cannot be halved, so one power of ten moves into the mantissa: 4e1001 is
    // 40e1000, whose root is about 6.32e500.
    const HugeNumber oddRoot = HugeNumber::Sqrt(Parts(4, 1001));
    EXPECT_EQ(oddRoot.exponent, 500);
    EXPECT_DOUBLE_EQ(oddRoot.mantissa, std::sqrt(40.0));
    EXPECT_EQ(HugeNumber::Sqrt(0), HugeNumber());
    // Floor goes towards minus infinity, so -0.3 gives -1. 1.5e500 has no digits after the point
    // and stays as it is, while -3e-500 must give -1 even though it turns into zero as a double.
    struct Case {
        HugeNumber value, floor;
    } floors[] = {{2.5, 2}, {-2.5, -3}, {0.3, 0}, {-0.3, -1}, {7, 7}, {123456.999, 123456},
                  {Parts(1.5, 500), Parts(1.5, 500)}, {Parts(3, -500), 0}, {Parts(-3, -500), -1}, {0, 0}};
    for (const Case& c : floors) EXPECT_EQ(HugeNumber::Floor(c.value), c.floor) << c.value.ToString();
}

TEST(HugeNumber, Logarithms) {
    EXPECT_EQ(HugeNumber::Log10(1000), 3);
    EXPECT_EQ(HugeNumber::Log10(Parts(1, 5000)), 5000);
    EXPECT_DOUBLE_EQ(HugeNumber::Log10(Parts(2, 400)), 400 + std::log10(2.0));
    EXPECT_EQ(HugeNumber::Log2(8), 3);
    // Every mantissa's logarithm within a unit or two of the library's, and below the next power.
    double worst = 0;
    for (double m = 1; m < 10; m += 0.0009765625 * 3.1) worst = std::fmax(worst, std::fabs(HugeNumber::Log10(m) - std::log10(m)));
    EXPECT_LT(worst, 3e-16);
    // The logarithm of this mantissa is just under 1. Added plainly to 5 it rounds to 6, and the
    // floor would then claim a power of ten the number has not reached; a larger exponent leaves
    // even fewer bits for the fraction.
    for (std::int64_t e : {std::int64_t{5}, std::int64_t{-5}, std::int64_t{1} << 21, -(std::int64_t{1} << 21), std::int64_t{999'999'999'999}})
        EXPECT_EQ(std::floor(HugeNumber::Log10(Parts(9.999999999999998, e))), e) << e;
    EXPECT_LT(HugeNumber::Log10(9.999999999999998), 1);
    EXPECT_DOUBLE_EQ(HugeNumber::Log2(1024000), std::log2(1024000.0));
    EXPECT_DOUBLE_EQ(HugeNumber::Log(100, 10), 2);
    // Exact powers give their whole exponent, so a floor of the count never loses a level.
    for (int base : {2, 3, 5, 7, 10, 11})
        for (int n = 1; n < 25; ++n) {
            const HugeNumber power = HugeNumber::Pow(HugeNumber(base), n);
            // A plain quotient of natural logarithms can miss: log(1000) / log(10) comes to
            // 2.9999999999999996 in doubles, whose floor is 2 instead of 3.
            EXPECT_EQ(HugeNumber::Log(power, base), n) << base << "^" << n;
        }
    EXPECT_NEAR(HugeNumber::Log(70, 1.12), std::log(70) / std::log(1.12), 1e-12);
}

TEST(HugeNumber, GeometricSeriesOfMultiBuy) {
    // Cost of n levels from level k: b * r^k * (r^n - 1) / (r - 1); count = floor(log_r(...)).
    auto cost = [](HugeNumber b, HugeNumber r, int k, HugeNumber n) {
        // cost(10, 2, 3, 2) is 8 * (4 - 1) / 1 * 10 = 240: two levels at 80 and 160. The growth r
        // must not be 1, as r - 1 divides.
        return HugeNumber::Pow(r, k) * (HugeNumber::Pow(r, n) - 1) / (r - 1) * b;
    };
    auto count = [](HugeNumber c, HugeNumber b, HugeNumber r, int k) {
        // The cost formula solved for n. count(70, 10, 2, 0) takes the base-2 logarithm of 70 * 1
        // / 10 + 1 = 8, which is 3; a balance of 69 gives 7.9, whose logarithm of about 2.98
        // floors to 2.
        return HugeNumber::Floor(HugeNumber::Log(c * (r - 1) / (b * HugeNumber::Pow(r, k)) + 1, r));
    };
    EXPECT_EQ(count(70, 10, 2, 0), HugeNumber(3));
    EXPECT_EQ(cost(10, 2, 0, 3), HugeNumber(70));
    EXPECT_EQ(count(69, 10, 2, 0), HugeNumber(2));
    EXPECT_EQ(cost(10, 2, 0, 2), HugeNumber(30));
    EXPECT_EQ(count(10000, 10, 2, 3), HugeNumber(6));
    EXPECT_EQ(cost(10, 2, 3, 2), HugeNumber(240));
    EXPECT_EQ(count(0, 10, 2, 0), HugeNumber(0));
    // A balance that pays exactly for 5 levels at growth 3 buys 5: 10 * (3^5 - 1) / 2 = 1210.
    EXPECT_EQ(count(1210, 10, 3, 0), HugeNumber(5));
    // Late-game magnitudes.
    const HugeNumber price = cost(1e16, 1.465, 900, 10);
    EXPECT_TRUE(IsNormal(price));
    // The expected value adds the logarithms of the factors, about 16 + 149.25 + 1.98, so the
    // price is near 1e167.
    EXPECT_NEAR(HugeNumber::Log10(price), 16 + 900 * std::log10(1.465) + std::log10((std::pow(1.465, 10) - 1) / 0.465), 1e-9);
}

TEST(HugeNumber, DefaultTextForm) {
    // Plain digits are used up to 1e20 and the exponent form from 1e21 on; a positive exponent is
    // written with its plus sign.
    struct Case {
        HugeNumber value;
        const char* text;
    } cases[] = {{0, "0"}, {37, "37"}, {0.01, "0.01"}, {-1234.5, "-1234.5"}, {1e20, "100000000000000000000"},
                 {1e21, "1e+21"}, {Parts(1.5, 300), "1.5e+300"}, {Parts(-2.25, -9), "-2.25e-9"},
                 {HugeNumber::Pow(HugeNumber(2), 40), "1099511627776"}};
    for (const Case& c : cases) EXPECT_EQ(c.value.ToString(), c.text);
}

TEST(HugeNumber, PersistsAsItsTwoFields) {
    const HugeNumber x = Parts(-4.25, 1234567);
    const nlohmann::json json = x;
    // The keys come out in alphabetical order because nlohmann::json keeps object members sorted
    // by default.
    EXPECT_EQ(json.dump(), R"({"exponent":1234567,"mantissa":-4.25})");
    EXPECT_EQ(json.get<HugeNumber>(), x);
    // Loading normalises as well: 42 with exponent 1 becomes 4.2 with exponent 2. An exponent may
    // be written as a floating-point number, and one too large for 64 bits gives the maximum, or
    // zero when negative.
    struct Case {
        const char* text;
        HugeNumber expected;
    } loads[] = {{R"({"mantissa":0.0,"exponent":0})", 0},
                 {R"({"mantissa":42.0,"exponent":1})", 420},
                 {R"({"mantissa":1.0,"exponent":2.0})", 100},
                 {R"({"mantissa":1.0,"exponent":1e300})", HugeNumber::MaxValue()},
                 {R"({"mantissa":1.0,"exponent":-1e300})", 0}};
    for (const Case& c : loads) EXPECT_EQ(nlohmann::json::parse(c.text).get<HugeNumber>(), c.expected) << c.text;
}

TEST(HugeNumberExtensions, LerpAndClamp01) {
    EXPECT_EQ(HugeNumberExtensions::Lerp(10, 20, 0.5), HugeNumber(15));
    // 10 + (20 - 10) * 2 = 30.
    EXPECT_EQ(HugeNumberExtensions::Lerp(10, 20, 2), HugeNumber(30));  // t is not clamped
    EXPECT_EQ(HugeNumberExtensions::Lerp(Parts(1, 500), Parts(3, 500), 0.5), Parts(2, 500));
    EXPECT_EQ(HugeNumberExtensions::Clamp01(-0.5), HugeNumber(0));
    EXPECT_EQ(HugeNumberExtensions::Clamp01(0.25), HugeNumber(0.25));
    EXPECT_EQ(HugeNumberExtensions::Clamp01(Parts(1, 900)), HugeNumber(1));
    EXPECT_EQ(HugeNumberExtensions::Clamp01(1), HugeNumber(1));
}

TEST(HugeNumber, IntegerPowersOnBothSidesOfTheDoubleRange) {
    // Squared on doubles while the result stays within 1e-300 .. 1e300, through logarithms past it.
    struct Case {
        HugeNumber base;
        int n;
        double mantissa;
        std::int64_t exponent;
    } cases[] = {
        {2, 996, 6.6969287949141707, 299},        // the last power of two within: exact
        {2, 997, 1.3393857589828342, 300},        // just past
        {2, -996, 1.4932217896051503, -300},
        {0.5, 1000, 9.3326361850321895, -302},
        {1.07, 1023, 1.1471086957233316, 30},     // the largest count squared
        {1.07, 1024, 1.2274063044239649, 30},     // the smallest through logarithms
        {-2, 3, -8, 0},
        {-2, 4, 1.6, 1},
        {-2, -3, -1.25, -1},
        {-1.5, 7, -1.70859375, 1},
        {Parts(5, -100), 3, 1.25, -298},          // tiny operand, result within
        {Parts(5, -200), 2, 2.5, -399},           // tiny result
        {Parts(3, 200), 2, 9, 400},               // huge result
        {Parts(3, 400), 2, 9, 800},               // huge operand
    };
    for (const Case& c : cases) {
        const HugeNumber got = HugeNumber::Pow(c.base, c.n);
        EXPECT_TRUE(IsNormal(got)) << c.base.ToString() << "^" << c.n;
        // The exponent must match exactly, while the mantissa may differ by a few parts in 10^13,
        // as a result reached through logarithms is not exact.
        EXPECT_EQ(got.exponent, c.exponent) << c.base.ToString() << "^" << c.n;
        EXPECT_NEAR(got.mantissa / c.mantissa, 1, 3e-13) << c.base.ToString() << "^" << c.n;
    }
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(2), 996).ToDouble(), std::ldexp(1.0, 996));
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(0.5), -10), HugeNumber(1024));
    // A result within the range is the conversion of its double, as the same value reached by
    // multiplying is.
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(7), 5), HugeNumber(7) * 7 * 7 * 7 * 7);
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(1.25), 2), HugeNumber(1.5625));
    // A mantissa that squares to 10 is normalised.
    const HugeNumber ten = HugeNumber::Pow(HugeNumber(std::sqrt(10.0)), 2);
    EXPECT_TRUE(IsNormal(ten));
    EXPECT_NEAR(ten.ToDouble(), 10, 1e-14);
    // Zero and one.
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(), 5), HugeNumber());
    // Zero to a negative power is 1 / 0, so it gives the maximum as that division does.
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(), -5), HugeNumber::MaxValue());
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(), 0), HugeNumber(1));
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(1), 1000), HugeNumber(1));
    EXPECT_EQ(HugeNumber::Pow(HugeNumber(-1), 1001), HugeNumber(-1));
}
