#pragma once
// HugeNumber: the game's big-number value type, used for every currency, price, damage and boost.
//
// A value is mantissa x 10^exponent with 1 <= |mantissa| < 10; zero is (0, 0). The two public
// fields are the persisted form {"mantissa": m, "exponent": e}. The struct is trivially copyable
// and sixteen bytes; the hot paths (conversions, + - * /, comparisons) are inline.
//
// Precision. While both operands and the result lie within 1e-300 .. 1e300 the arithmetic is
// done on doubles: whole numbers below 2^52 are exact and convert in and out unchanged (other
// doubles come back within a unit in the last place, as a decimal mantissa cannot hold every
// double); integer powers to 1023 are squared there, exact while a double holds them (2^40,
// 3^20, 1.5^7; 10^n always is). Beyond that range mantissa and exponent combine directly, to
// double precision; other powers take logarithms; both to about 13 digits. Adding numbers
// whose exponents differ by more than 17 returns the larger one unchanged. A mantissa that
// rounds up to 10 becomes 1 with the exponent one higher.
//
// NaN, infinity and overflow. No operation ever produces a NaN or an infinite mantissa, so
// neither can reach a saved record:
// - from NaN: 0; from +/-infinity: +/-MaxValue() (mantissa 9.999999999999998, exponent
//   kMaxExponent = 10^15);
// - a result whose exponent would pass kMaxExponent saturates to +/-MaxValue(); one below
//   -kMaxExponent becomes 0;
// - x / 0 is +/-MaxValue() (by the sign of x) and 0 / 0 is 0; Pow(0, negative) is MaxValue();
// - Sqrt of a negative number is 0; Pow of a negative base with a fractional exponent is 0;
// - the logarithms of zero and of negative numbers are those of the smallest positive magnitude,
//   10^-kMaxExponent (Log10 gives -10^15); Log with a base <= 0 or equal to 1 gives 0;
// - FromParts (used when loading) sanitises and normalises whatever it is given.
// Only the conversions back to plain numbers can overflow: ToDouble and ToFloat give +/-infinity
// for values beyond their range.
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/cpu_paths.hpp"
#include "engine/huge_number_table.hpp"

struct HugeNumber {
    double mantissa = 0;
    std::int64_t exponent = 0;  // every operation keeps it within +/-kMaxExponent

    // Largest exponent kept; also the bound that keeps exponent sums far from int64 overflow.
    static constexpr std::int64_t kMaxExponent = 1'000'000'000'000'000;
    // Exponents further apart than this add as the larger number alone.
    static constexpr std::int64_t kAddDigits = 17;

    constexpr HugeNumber() = default;
    constexpr HugeNumber(double value) : HugeNumber(FromDouble(value)) {}
    constexpr HugeNumber(float value) : HugeNumber(FromDouble(static_cast<double>(value))) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    constexpr HugeNumber(I value) : HugeNumber(FromDouble(static_cast<double>(value))) {}

    // Normalises and sanitises a (mantissa, exponent) pair of any shape, e.g. read from a file.
    static HugeNumber FromParts(double mantissa, std::int64_t exponent);
    static constexpr HugeNumber MaxValue() { return Raw(9.999999999999998, kMaxExponent); }

    double ToDouble() const { return IsPlain(exponent) ? Plain() : WideToDouble(); }
    float ToFloat() const { return static_cast<float>(ToDouble()); }

    // Plain digits below 10^21 ("37", "0.01", "1234.5"), otherwise "1.5e+300" style.
    std::string ToString() const;

    // Arithmetic.
    friend constexpr HugeNumber operator-(HugeNumber x) { return Raw(0.0 - x.mantissa, x.exponent); }

    // Within the double range the operands are taken as doubles (so whole numbers stay exact);
    // beyond it, as mantissas relative to a reference exponent that is added back afterwards.
    friend HugeNumber operator+(HugeNumber a, HugeNumber b) {
        const std::int64_t gap = a.exponent - b.exponent;
        // A zero or a far smaller operand: the other one, unchanged. The tests are combined
        // bitwise, from locals, so that they cost no branch each. A mantissa is 0 or at least 1 in
        // magnitude, and never NaN: the product of the two is below 1 just when one is 0.
        const bool zero = !(Magnitude(a.mantissa * b.mantissa) >= 1);
        const bool farApart = static_cast<std::uint64_t>(gap + kAddDigits) > static_cast<std::uint64_t>(2 * kAddDigits);
        if (zero | farApart) return Dominant(a, b);
        const bool aNarrow = IsNarrow(a.exponent), bNarrow = IsNarrow(b.exponent);
        if (aNarrow & bNarrow) return FromDoubleNear(a.Plain() + b.Plain(), gap < 0 ? b.exponent : a.exponent);
        // Relative to the larger exponent: the larger operand's mantissa is scaled by 10^0.
        const std::int64_t below = gap < 0 ? gap : 0;
        return Scaled(FromDoubleNear(a.mantissa * huge_number_detail::Pow10Table(below) +
                                         b.mantissa * huge_number_detail::Pow10Table(below - gap),
                                     0),
                      a.exponent - below);
    }
    friend HugeNumber operator-(HugeNumber a, HugeNumber b) { return a + -b; }

    friend HugeNumber operator*(HugeNumber a, HugeNumber b) {
        const bool aNarrow = IsNarrow(a.exponent), bNarrow = IsNarrow(b.exponent);
        const bool resultNarrow = IsNarrow(a.exponent + b.exponent);
        if (aNarrow & bNarrow & resultNarrow) return FromDoubleNear(a.Plain() * b.Plain(), a.exponent + b.exponent);
        return Scaled(FromDoubleNear(a.mantissa * b.mantissa, 0), a.exponent + b.exponent);
    }

    friend HugeNumber operator/(HugeNumber a, HugeNumber b) {
        if (b.mantissa == 0) return a.mantissa == 0 ? HugeNumber() : Largest(a.mantissa < 0);
        const bool aNarrow = IsNarrow(a.exponent), bNarrow = IsNarrow(b.exponent);
        const bool resultNarrow = IsNarrow(a.exponent - b.exponent);
        if (aNarrow & bNarrow & resultNarrow)
            return FromDoubleNear(a.Plain() / b.Plain(), a.exponent - b.exponent - 1);
        return Scaled(FromDoubleNear(a.mantissa / b.mantissa, -1), a.exponent - b.exponent);
    }

    HugeNumber& operator+=(HugeNumber other) { return *this = *this + other; }
    HugeNumber& operator-=(HugeNumber other) { return *this = *this - other; }
    HugeNumber& operator*=(HugeNumber other) { return *this = *this * other; }
    HugeNumber& operator/=(HugeNumber other) { return *this = *this / other; }

    // Comparisons (plain numbers convert implicitly).
    friend constexpr bool operator==(HugeNumber a, HugeNumber b) {
        return a.mantissa == b.mantissa && a.exponent == b.exponent;
    }
    friend constexpr bool operator<(HugeNumber a, HugeNumber b) {
        // Two positive numbers, the usual case: the exponent decides unless equal.
        if ((a.mantissa < b.mantissa ? a.mantissa : b.mantissa) > 0) [[likely]]
            return a.exponent != b.exponent ? a.exponent < b.exponent : a.mantissa < b.mantissa;
        // Otherwise, as mantissas differ by less than 16, the sign of
        // weight (a.exponent - b.exponent) + (a.mantissa - b.mantissa) is the answer: weight -16 for
        // two negative numbers (the exponent decides in reverse unless equal), 0 for different
        // signs or a zero (the mantissas decide).
        const double weight = a.mantissa * b.mantissa > 0 ? -16.0 : 0.0;
        return static_cast<double>(a.exponent - b.exponent) * weight + (a.mantissa - b.mantissa) < 0;
    }
    // a < b in the form that suits a loop on path P (engine/cpu_paths.hpp). From AVX2 on, one
    // without branches, which the vectoriser takes four numbers at a time; below it, operator<'s,
    // whose branch costs less there than computing every case.
    template <CpuPath P>
    static constexpr bool Less(HugeNumber a, HugeNumber b, CpuPathTag<P>) {
        if constexpr (P < CpuPath::V3) {
            return a < b;
        } else {
            // Both answers as sign bits, and one blend: the exponent's is that of the gap, turned
            // over by a negative mantissa's sign; the mantissas' decides between equal exponents,
            // different signs and zeros.
            const std::int64_t gap = a.exponent - b.exponent;
            const auto byExponent = static_cast<std::uint64_t>(gap) ^ std::bit_cast<std::uint64_t>(a.mantissa);
            const bool byMantissa = (gap == 0) | (a.mantissa * b.mantissa <= 0);
            return static_cast<std::int64_t>(Pick(Mask(byMantissa), Mask(a.mantissa < b.mantissa), byExponent)) < 0;
        }
    }
    friend constexpr bool operator>(HugeNumber a, HugeNumber b) { return b < a; }
    friend constexpr bool operator<=(HugeNumber a, HugeNumber b) { return !(b < a); }
    friend constexpr bool operator>=(HugeNumber a, HugeNumber b) { return !(a < b); }

    // Functions.
    static HugeNumber Abs(HugeNumber x) { return x.mantissa < 0 ? -x : x; }
    static HugeNumber Min(HugeNumber a, HugeNumber b) { return b < a ? b : a; }
    static HugeNumber Max(HugeNumber a, HugeNumber b) { return a < b ? b : a; }
    static HugeNumber Floor(HugeNumber x);
    static HugeNumber Sqrt(HugeNumber x);
    static HugeNumber Pow10(std::int64_t n) { return Saturated(1.0, n); }
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    static HugeNumber Pow(HugeNumber x, I n) {
        return PowInteger(x, static_cast<std::int64_t>(n));
    }
    static HugeNumber Pow(HugeNumber x, HugeNumber y);
    static double Log10(const HugeNumber& x) {
        // exponent + log10(mantissa) can round up to exponent + 1 only for a mantissa within 1e-8
        // of 10 or an exponent beyond 2^20; those, zero and negative numbers take the careful path.
        constexpr std::uint64_t one = std::bit_cast<std::uint64_t>(1.0);
        constexpr std::uint64_t span = std::bit_cast<std::uint64_t>(9.99999999) - one;
        const bool plain = (std::bit_cast<std::uint64_t>(x.mantissa) - one < span) &
                           (static_cast<std::uint64_t>(x.exponent + (1 << 20)) < (2u << 20));
        if (!plain) [[unlikely]]
            return Log10Careful(x);
        return Log10OfMantissa(x.mantissa, static_cast<double>(x.exponent));
    }
    // Log10(x) in the form that suits a loop on path P: from AVX2 on, one without branches whose
    // polynomial is in fused multiply-adds. That one can differ from Log10(x) in the last place
    // (rarely: for mantissas near 1 at exponents near 0); powers of ten, 1, 2 and the values kept
    // below the next whole number are the same.
    template <CpuPath P>
    static double Log10(const HugeNumber& x, CpuPathTag<P>) {
        if constexpr (P < CpuPath::V3)
            return Log10(x);
        else
            return Log10Unbranched(x);
    }
    static double Log2(HugeNumber x);
    static double Log(HugeNumber x, HugeNumber base);

private:
    static constexpr std::int64_t kNarrowLimit = 300;  // doubles hold these exponents with room

    static constexpr HugeNumber Largest(bool negative) { return negative ? -MaxValue() : MaxValue(); }
    static constexpr HugeNumber Raw(double m, std::int64_t e) {
        HugeNumber x;
        x.mantissa = m;
        x.exponent = e;
        return x;
    }
    static constexpr bool IsPlain(std::int64_t e) {
        return e >= huge_number_detail::kPow10Lowest && e <= huge_number_detail::kPow10Highest;
    }
    static constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
    // |x| by clearing the sign bit: one instruction, where a comparison and a choice are four. The
    // builtin clears it in the register that holds the double: clearing it on the bits moves them
    // to an integer register and back.
    static constexpr double Magnitude(double x) { return __builtin_fabs(x); }
    static constexpr bool IsNarrow(std::int64_t e) {
        return static_cast<std::uint64_t>(e + kNarrowLimit) <= static_cast<std::uint64_t>(2 * kNarrowLimit);
    }
    // mantissa x 10^exponent as a double, for an exponent within the table. A decimal mantissa
    // cannot hold every double (803 is stored as 8.0299999999999994 x 10^2), so a product that
    // lands within the mantissa's rounding of a whole number is taken to be that whole number.
    constexpr double Plain() const {
        const std::int64_t e = exponent;
        const double x = mantissa * huge_number_detail::Pow10Table(e);
        // At 10^0 the mantissa is the double itself; from 10^16 on every double is whole.
        if (static_cast<std::uint64_t>(e - 1) >= 15) return x;
        const double magnitude = x < 0 ? -x : x;
        if (!(magnitude < 0x1p52)) return x;  // already whole
        const double shift = x < 0 ? -0x1p52 : 0x1p52;
        const double whole = (x + shift) - shift;
        const double gap = x - whole;
        // The quotient's rounding and the product's rounding are half a unit each.
        return (gap < 0 ? -gap : gap) <= magnitude * 0x1.1p-52 ? whole : x;
    }

    static constexpr HugeNumber FromDouble(double x) {
        // The magnitude's bits: positive doubles order as their bits, so it is compared as an integer.
        const std::uint64_t magnitude = std::bit_cast<std::uint64_t>(x) & ~kSignBit;
        // NaN, zero, infinities and doubles below 2^-996 (about 1.5e-300) take the slow path.
        const int biased = static_cast<int>(magnitude >> 52);
        if (static_cast<unsigned>(biased - 27) > 2046u - 27u) return FromUnusual(x);
        const huge_number_detail::DecimalStep& step = huge_number_detail::kDecimalSteps.steps[biased];
        const bool up = magnitude >= std::bit_cast<std::uint64_t>(step.high);
        return Settled(x / (up ? step.high : step.low), step.exponent + up);
    }
    // m x 10^e for the quotient m of a double by 10^e, which may have rounded up to 10.
    static constexpr HugeNumber Settled(double m, std::int64_t e) {
        if (Magnitude(m) >= 10) {
            m /= 10;
            ++e;
        }
        return Raw(m, e);
    }
    // FromDouble(x) for an x whose decimal exponent is likely k or k + 1, -301 <= k <= 300: a
    // product, a quotient or a sum of numbers whose exponents give k. The powers of ten come from
    // k, known before x is, and the divisor is picked by a mask, as which of the two it is is as
    // good as random. An x beyond them takes FromDouble, and so does one below 10^-299, which it
    // may lift first. Either way the exponent is the largest e with 10^e <= |x| (as doubles) and
    // the mantissa x / 10^e, as FromDouble's table gives them.
    static HugeNumber FromDoubleNear(double x, std::int64_t k) {
        using namespace huge_number_detail;
        k = k < kPow10Lowest + 1 ? kPow10Lowest + 1 : k;
        const double magnitude = Magnitude(x), low = Pow10Table(k), high = Pow10Table(k + 1);
        if (!(magnitude >= low) | !(magnitude < Pow10Table(k + 2))) [[unlikely]]
            return FromDouble(x);
        // One lane of a vector: its comparison gives a mask and its choice no branch.
        using Lane = double __attribute__((vector_size(16)));
        const Lane divisor = Lane{magnitude} >= Lane{high} ? Lane{high} : Lane{low};
        return Settled(x / divisor[0], k + (magnitude >= high));
    }
    // r x 10^reference, bounded.
    static HugeNumber Scaled(HugeNumber r, std::int64_t reference) {
        r.exponent += r.mantissa != 0 ? reference : 0;
        if (static_cast<std::uint64_t>(r.exponent + kMaxExponent) > static_cast<std::uint64_t>(2 * kMaxExponent))
            return Bounded(r);
        return r;
    }
    // whole + log10(m) for 1 <= m < 10, as (whole + log10(c)) + log10(1 + d / c) with c the step
    // below m (huge_number_table.hpp) and d = m - c. The second part, in
    // x = log10(e) x d / c < 0.00085, is x + x^2 (b2 + b3 x + b4 x^2 + b5 x^3), fit over one step to
    // within 4e-21 (so that the logarithms of mantissas near 1 keep their last digits too) and exact
    // at the step. x is the same double either way: d's bits below the step read as a whole number
    // times their scale, or d itself (m - c, exact) times its octave's.
    // kVectors, for the vectoriser: d itself, as it has no conversion of int64 to double before
    // AVX-512, and the polynomial in fused multiply-adds, for the paths that have them.
    template <bool kVectors = false>
    static double Log10OfMantissa(double m, double whole = 0) {
        using namespace huge_number_detail;
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(m);
        constexpr int kShift = 52 - kLogStepBits;
        constexpr std::uint64_t kRest = (std::uint64_t{1} << kShift) - 1;
        const std::uint64_t step = (bits >> kShift) - (std::bit_cast<std::uint64_t>(1.0) >> kShift);
        const double x = kVectors ? (m - std::bit_cast<double>(bits & ~kRest)) * kLogScales[step]
                                  : static_cast<double>(static_cast<std::int64_t>(bits & kRest)) * kRestScales[step];
        constexpr double b2 = -1.1512925464962087, b3 = 1.7672993632272822, b4 = -3.051997606191883,
                         b5 = 5.597287225238072;
        const double x2 = x * x;
        if constexpr (kVectors)
            return (whole + kLog10Steps[step]) + std::fma(x2, std::fma(x2, std::fma(b5, x, b4), std::fma(b3, x, b2)), x);
        else
            return (whole + kLog10Steps[step]) + (x + x2 * ((b2 + b3 * x) + x2 * (b4 + b5 * x)));
    }
    // A whole number |i| < 2^51 as a double, exactly, through the bits of 1.5 x 2^52 + i: the
    // vectoriser has no conversion of int64 to double before AVX-512.
    static constexpr double SmallToDouble(std::int64_t i) {
        constexpr double kOffset = 0x1.8p52;
        return std::bit_cast<double>(std::bit_cast<std::int64_t>(kOffset) + i) - kOffset;
    }
    // a where mask is all ones, b where it is zero; Mask(true) is all ones.
    static constexpr std::uint64_t Mask(bool on) { return 0 - static_cast<std::uint64_t>(on); }
    static constexpr std::uint64_t Pick(std::uint64_t mask, std::uint64_t a, std::uint64_t b) {
        return (a & mask) | (b & ~mask);
    }
    // Log10 with Log10Careful's cases chosen by masks rather than branches, for the vectoriser, and
    // its polynomial fused.
    static double Log10Unbranched(const HugeNumber& x) {
        constexpr std::uint64_t one = std::bit_cast<std::uint64_t>(1.0);
        constexpr std::uint64_t lowest = std::bit_cast<std::uint64_t>(-static_cast<double>(kMaxExponent));
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(x.mantissa);
        const std::uint64_t positive = Mask(static_cast<std::int64_t>(bits) > 0);
        // A zero or negative mantissa is taken as 1 x 10^-kMaxExponent, whose logarithm is theirs.
        const double whole =
            std::bit_cast<double>(Pick(positive, std::bit_cast<std::uint64_t>(SmallToDouble(x.exponent)), lowest));
        const double log = Log10OfMantissa<true>(std::bit_cast<double>(Pick(positive, bits, one)), whole);
        // The floor of the logarithm must stay the exponent: at most the neighbour of whole + 1
        // below it, whose bits are one lower, or one higher from whole + 1 = -1 down. At whole + 1
        // = 0 they make a NaN, which the minimum passes over: the logarithm stays below 0 there.
        const auto nextBits = std::bit_cast<std::int64_t>(whole + 1);
        const double beneath = std::bit_cast<double>(nextBits - ((nextBits >> 63) | 1));
        return beneath < log ? beneath : log;
    }
    // The out-of-line paths read only their arguments and the tables (pure: callers keep what they
    // loaded from memory across a call).
    [[gnu::pure]] static HugeNumber FromUnusual(double x);  // NaN, zero, infinities, below 1e-300
    [[gnu::pure]] static HugeNumber Bounded(HugeNumber x);  // an exponent past kMaxExponent, either way
    [[gnu::pure]] static HugeNumber Dominant(HugeNumber a, HugeNumber b);  // the sum when one side is negligible
    [[gnu::pure]] static HugeNumber Saturated(double m, std::int64_t e);  // normalises m and bounds e
    // x^n. A power within the double range is taken there, by squaring (exact where a double
    // holds it: 2^40, 3^20, 1.5^7), and is the conversion of its double like every other result
    // there; the others take logarithms. A power of ten is left to them too, as they keep it exact
    // (the double may round 10^23 to its neighbour). The tests are on the bits: positive doubles
    // order as their bits. Inline, so that powers of one base share their squares.
    static HugeNumber PowInteger(HugeNumber x, std::int64_t n) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(Magnitude(x.mantissa));
        const std::uint64_t count = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
        constexpr std::uint64_t one = std::bit_cast<std::uint64_t>(1.0);
        constexpr std::uint64_t lowest = std::bit_cast<std::uint64_t>(1e-300),
                                highest = std::bit_cast<std::uint64_t>(1e300);
        if (IsNarrow(x.exponent) & (count < (1u << kSquarings)) & (bits != 0) & (bits != one)) {
            const double power = PowBySquaring(x.Plain(), count);
            const double result = n < 0 ? 1 / power : power;
            if (std::bit_cast<std::uint64_t>(Magnitude(result)) - lowest <= highest - lowest)
                return FromDouble(result);
        }
        return PowByLogarithm(x, n);
    }
    // Integer powers below this count are tried on doubles first: squaring loses a bit a step, so
    // beyond it the logarithm is closer.
    static constexpr int kSquarings = 10;
    // x^count by repeated squaring, two bits of the count a step, for count < 2^kSquarings. Each
    // factor is picked from a table rather than by a branch: the bits of a count are as good as
    // random. The steps are written out so that the table's constant entry is stored once and the
    // last step's unused square is not computed.
    static double PowBySquaring(double x, std::uint64_t count) {
        static_assert(kSquarings == 10);
        double choice[4] = {1.0, 0.0, 0.0, 0.0};
        double result = 1;
        const auto step = [&] {
            const double square = x * x;
            choice[1] = x;
            choice[2] = square;
            choice[3] = square * x;
            result *= choice[count & 3];
            x = square * square;
            count >>= 2;
        };
        step();
        step();
        step();
        step();
        step();
        return result;
    }
    [[gnu::pure]] static HugeNumber PowByLogarithm(HugeNumber x, std::int64_t n);  // the rest of PowInteger
    // sign x 10^(whole + fraction), saturated.
    [[gnu::pure]] static HugeNumber FromLog10(std::int64_t whole, double fraction, bool negative);
    [[gnu::pure]] static double Pow10Fraction(double f);  // 10^f for 0 <= f < 1
    [[gnu::pure]] static double Log10Careful(const HugeNumber& x);
    [[gnu::pure]] double WideToDouble() const;
};

void to_json(nlohmann::json& json, const HugeNumber& value);
void from_json(const nlohmann::json& json, HugeNumber& value);
