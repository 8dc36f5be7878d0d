#include "engine/cpu_paths.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/huge_number.hpp"

namespace {

HugeNumber Parts(double m, std::int64_t e) { return HugeNumber::FromParts(m, e); }

// Operands around every edge of the arithmetic: zeros, signs, whole numbers, the ends of the
// double range, far-apart exponents and the saturation bounds.
const std::vector<HugeNumber>& Operands() {
    static const std::vector<HugeNumber> operands = {
        0, 1, -1, 0.5, 2, 3, 7, 9.5, 10, 803, 1234, -1000, 1.07, 1.12, 1.465, 2.5, 1e16, 123456789,
        Parts(1.2345678901234567, 40), Parts(5, 400), Parts(4, 390), Parts(-2, 400), Parts(5, -400),
        Parts(-5, -400), Parts(9, 300), Parts(2, 300), Parts(5, 299), Parts(5, 150), Parts(1, 310),
        Parts(1, -310), Parts(3.5, 5000), Parts(9.9, 4982), Parts(-9.5, 2), Parts(9.999999999999998, 22),
        Parts(-7, 400), -0.5, Parts(9.999999999999998, -1), Parts(9.999999999999998, 400'000'000),
        Parts(9.999999999999998, -400'000'000), 1.0037816910225714,
        HugeNumber::MaxValue(), -HugeNumber::MaxValue()};
    return operands;
}

constexpr int kPowers[] = {0, 1, 2, 3, 5, 7, 20, 33, 40, 150, 299, 996, 1000, 1023, 1024, -3, -10};

// Every operation over the operands, run as a loop on the chosen path: each result's bits, and
// apart the logarithms of the path's own form, which fuses multiply-adds on AVX2.
struct PathResults {
    std::vector<std::uint64_t> bits;
    std::vector<double> pathLogs;
};
PathResults Results() {
    const std::vector<HugeNumber>& x = Operands();
    const std::size_t n = x.size(), powers = std::size(kPowers);
    std::vector<HugeNumber> numbers(n * n * 4 + n * powers + n * 2);
    std::vector<double> logs(n), pathLogs(n * n);
    std::vector<char> less(n * n), pathLess(n * n);
    std::vector<HugeNumber> left, right;  // every pair of operands
    for (const HugeNumber& a : x)
        for (const HugeNumber& b : x) {
            left.push_back(a);
            right.push_back(b);
        }
    OnChosenCpuPath([&](auto path) {
        std::size_t k = 0;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) {
                numbers[k++] = x[i] + x[j];
                numbers[k++] = x[i] * x[j];
                numbers[k++] = x[i] / x[j];
                // The price of levels from a level, as the shops ask it.
                numbers[k++] = x[i] * HugeNumber::Pow(x[j], 7) * (HugeNumber::Pow(x[j], 12) - 1) / (x[j] - 1);
                less[i * n + j] = x[i] < x[j];
            }
        for (std::size_t i = 0; i < n; ++i) {
            for (int p : kPowers) numbers[k++] = HugeNumber::Pow(x[i], p);
            numbers[k++] = HugeNumber::Sqrt(x[i]);
            numbers[k++] = HugeNumber::Floor(x[i]);
            logs[i] = HugeNumber::Log10(x[i]);
        }
        // The path's own forms, each in a loop of its own as a caller's would be (the vectoriser's case).
        for (std::size_t k = 0; k < n * n; ++k) pathLess[k] = HugeNumber::Less(left[k], right[k], path);
        for (std::size_t k = 0; k < n * n; ++k) pathLogs[k] = HugeNumber::Log10(left[k], path);
    });
    std::vector<std::uint64_t> bits;
    for (const HugeNumber& r : numbers) {
        bits.push_back(std::bit_cast<std::uint64_t>(r.mantissa));
        bits.push_back(static_cast<std::uint64_t>(r.exponent));
    }
    for (double l : logs) bits.push_back(std::bit_cast<std::uint64_t>(l));
    for (const std::vector<char>* list : {&less, &pathLess})
        for (char l : *list) bits.push_back(static_cast<std::uint64_t>(l));
    return {bits, pathLogs};
}

// How many doubles lie from a to b: their bits, turned so that they order as the values.
std::uint64_t UlpsApart(double a, double b) {
    const auto ordered = [](double x) {
        const auto bits = std::bit_cast<std::int64_t>(x);
        return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
    };
    const std::int64_t ia = ordered(a), ib = ordered(b);
    return ia < ib ? static_cast<std::uint64_t>(ib) - static_cast<std::uint64_t>(ia)
                   : static_cast<std::uint64_t>(ia) - static_cast<std::uint64_t>(ib);
}

// Chooses a path for one test and puts the one before back.
class OnPath {
public:
    explicit OnPath(CpuPath path) { ChooseCpuPath(path); }
    ~OnPath() { ChooseCpuPath(before); }

private:
    CpuPath before = ChosenCpuPath();
};

}  // namespace

// The AVX2 form of Log10 alone may land on a neighbour of the baseline's result.
TEST(CpuPaths, EveryPathGivesTheBaselinesBits) {
    PathResults baseline;
    {
        const OnPath path(CpuPath::Baseline);
        ASSERT_EQ(ChosenCpuPath(), CpuPath::Baseline);
        baseline = Results();
    }
    for (CpuPath p : {CpuPath::V2, CpuPath::V3}) {
        if (p > FastestCpuPath()) continue;  // this processor cannot run it
        const OnPath path(p);
        ASSERT_EQ(ChosenCpuPath(), p);
        const PathResults got = Results();
        ASSERT_EQ(got.bits.size(), baseline.bits.size());
        int different = 0;
        for (std::size_t i = 0; i < got.bits.size(); ++i) different += got.bits[i] != baseline.bits[i];
        EXPECT_EQ(different, 0) << CpuPathName(p);
        const std::uint64_t allowed = p == CpuPath::V3 ? 1 : 0;
        int apart = 0;
        for (std::size_t i = 0; i < got.pathLogs.size(); ++i)
            apart += UlpsApart(got.pathLogs[i], baseline.pathLogs[i]) > allowed;
        EXPECT_EQ(apart, 0) << CpuPathName(p);
    }
}

TEST(CpuPaths, EveryPathKeepsTheExactCases) {
    for (CpuPath p : {CpuPath::Baseline, CpuPath::V2, CpuPath::V3}) {
        if (p > FastestCpuPath()) continue;
        const OnPath path(p);
        struct Case {
            HugeNumber got, expected;
        };
        const std::vector<Case> cases = OnChosenCpuPath([] {
            return std::vector<Case>{
                {Parts(5, 400) * Parts(4, 390), Parts(2, 791)},
                {Parts(5, 400) / Parts(4, 390), Parts(1.25, 10)},
                {Parts(9, 300) + Parts(2, 300), Parts(1.1, 301)},
                {Parts(6, 302) / Parts(2, 5), Parts(3, 297)},
                {HugeNumber(1234) + 1, 1235},
                {HugeNumber(70) / 10, 7},
                {HugeNumber::Pow(HugeNumber(2), 40), 1099511627776.0},
                {HugeNumber::Pow(HugeNumber(1.5), 7), 17.0859375},
                {HugeNumber::Pow(HugeNumber(3), 33), 5559060566555523.0},
                {HugeNumber::Pow(HugeNumber(10), 309), Parts(1, 309)},
                {HugeNumber::Pow(HugeNumber(7), 5), HugeNumber(7) * 7 * 7 * 7 * 7},
                {HugeNumber(10) * HugeNumber::Pow(HugeNumber(2), 0) * (HugeNumber::Pow(HugeNumber(2), 3) - 1) /
                     (HugeNumber(2) - 1),
                 70},
            };
        });
        for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << CpuPathName(p) << ": " << c.got.ToString();
        // Logarithms, in Log10's form and in the path's: whole powers of ten, log10(2) as rounded,
        // and mantissas next to 10 whose logarithm must stay below the next whole number.
        struct LogCase {
            HugeNumber x;
            double got, pathGot, expected;
        };
        const std::vector<LogCase> logs = OnChosenCpuPath([](auto path) {
            const auto both = [path](HugeNumber x, double expected) {
                return LogCase{x, HugeNumber::Log10(x), HugeNumber::Log10(x, path), expected};
            };
            return std::vector<LogCase>{
                both(1, 0),
                both(1000, 3),
                both(Parts(1, 5000), 5000),
                both(Parts(1, -300), -300),
                both(2, 0.3010299956639812),
                both(Parts(9.999999999999998, 400'000'000), std::nextafter(400'000'001.0, 0.0)),
                both(Parts(9.999999999999998, -400'000'000), std::nextafter(-399'999'999.0, -1e300)),
                both(HugeNumber::MaxValue(), std::nextafter(1e15 + 1, 0.0)),
                both(0, -1e15),
                both(-5, -1e15),
            };
        });
        for (const LogCase& c : logs) {
            EXPECT_EQ(c.got, c.expected) << CpuPathName(p) << ": " << c.x.ToString();
            EXPECT_EQ(c.pathGot, c.expected) << CpuPathName(p) << ": " << c.x.ToString();
        }
    }
}

// Each result is the conversion of what its operands give as doubles: within the double range
// their plain values, beyond it their mantissas with the exponents set apart. The operands lie
// around the edges of a decimal exponent (mantissas next to 1 and 10, powers of ten that doubles
// round) and of the double range.
TEST(CpuPaths, EveryPathConvertsWhatTheOperandsGiveAsDoubles) {
    std::vector<HugeNumber> left, right;
    {
        std::vector<HugeNumber> operands;
        for (double m : {1.0, 1.0000000000000002, 1.5, 3.1622776601683795, 5.0, 7.000000000000001, 9.5,
                         9.999999999999998})
            for (std::int64_t e : {-300, -299, -151, -23, -1, 0, 1, 15, 16, 22, 23, 150, 299, 300, 310, 700})
                for (double sign : {1.0, -1.0}) operands.push_back(Parts(sign * m, e));
        for (const HugeNumber& a : operands)
            for (const HugeNumber& b : operands) {
                left.push_back(a);
                right.push_back(b);
            }
    }
    const auto narrow = [](std::int64_t e) { return e >= -300 && e <= 300; };
    for (CpuPath p : {CpuPath::Baseline, CpuPath::V2, CpuPath::V3}) {
        if (p > FastestCpuPath()) continue;
        const OnPath path(p);
        const std::size_t n = left.size();
        std::vector<HugeNumber> products(n), quotients(n), sums(n);
        OnChosenCpuPath([&] {
            for (std::size_t i = 0; i < n; ++i) products[i] = left[i] * right[i];
            for (std::size_t i = 0; i < n; ++i) quotients[i] = left[i] / right[i];
            for (std::size_t i = 0; i < n; ++i) sums[i] = left[i] + right[i];
        });
        int wrong = 0;
        const auto check = [&](const char* op, std::size_t i, HugeNumber got, HugeNumber expected) {
            if (got == expected || ++wrong > 5) return;
            ADD_FAILURE() << CpuPathName(p) << ": " << left[i].ToString() << " " << op << " " << right[i].ToString()
                          << " = " << got.ToString() << ", not " << expected.ToString();
        };
        for (std::size_t i = 0; i < n; ++i) {
            const HugeNumber a = left[i], b = right[i];
            const bool plain = narrow(a.exponent) && narrow(b.exponent);
            const std::int64_t gap = a.exponent - b.exponent, high = std::max(a.exponent, b.exponent);
            check("*", i, products[i],
                  plain && narrow(a.exponent + b.exponent) ? HugeNumber(a.ToDouble() * b.ToDouble())
                                                           : Parts(a.mantissa * b.mantissa, a.exponent + b.exponent));
            check("/", i, quotients[i],
                  plain && narrow(gap) ? HugeNumber(a.ToDouble() / b.ToDouble()) : Parts(a.mantissa / b.mantissa, gap));
            if (std::llabs(gap) > HugeNumber::kAddDigits) continue;
            // Beyond the range, the mantissas scaled to the larger exponent.
            const auto scaled = [&](HugeNumber x) { return x.mantissa * std::stod("1e" + std::to_string(x.exponent - high)); };
            check("+", i, sums[i], plain ? HugeNumber(a.ToDouble() + b.ToDouble()) : Parts(scaled(a) + scaled(b), high));
        }
        EXPECT_EQ(wrong, 0) << CpuPathName(p);
    }
}

TEST(CpuPaths, NamesThePathsAndNeverChoosesOneTheProcessorLacks) {
    EXPECT_EQ(CpuPathName(CpuPath::Baseline), "baseline");
    EXPECT_EQ(CpuPathName(CpuPath::V2), "x86-64-v2");
    EXPECT_EQ(CpuPathName(CpuPath::V3), "x86-64-v3");
    const OnPath path(CpuPath::V3);
    EXPECT_LE(ChosenCpuPath(), FastestCpuPath());
}
