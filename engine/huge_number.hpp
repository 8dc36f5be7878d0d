#pragma once
// HugeNumber: the game's big-number value type, used for every currency, price, damage and boost.
//
// A value is mantissa x 10^exponent with 1 <= |mantissa| < 10; zero is (0, 0). The two public
// fields are the persisted form {"mantissa": m, "exponent": e}. The struct is trivially copyable
// and sixteen bytes; the hot paths (conversions, + - * /, comparisons) are inline.
//
// Precision. While both operands and the result lie within 1e-300 .. 1e300 the arithmetic is
// done on doubles, so every result equals the double result: whole numbers below 10^15 are exact,
// integer powers of small integers are exact while they fit a double (2^40, 3^20), and 10^n is
// always exact. Whole numbers below 2^52 convert in and out unchanged, and so does any other double
// that the decimal mantissa can hold. Beyond that range the mantissa and the
// exponent are combined directly, to double precision. Adding numbers whose exponents differ by
// more than 17 returns the larger one unchanged. A mantissa that rounds up to 10 becomes 1 with
// the exponent one higher.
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
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/huge_number_table.hpp"

struct HugeNumber {
    double mantissa = 0;
    std::int64_t exponent = 0;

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
    friend HugeNumber operator-(HugeNumber x) { return Raw(0.0 - x.mantissa, x.exponent); }

    friend HugeNumber operator+(HugeNumber a, HugeNumber b) {
        if (a.mantissa == 0) return b;
        if (b.mantissa == 0) return a;
        const std::int64_t gap = a.exponent - b.exponent;
        if (gap > kAddDigits) return a;
        if (gap < -kAddDigits) return b;
        if (IsNarrow(a.exponent) && IsNarrow(b.exponent)) return FromDouble(a.Plain() + b.Plain());
        return AddWide(a, b);
    }
    friend HugeNumber operator-(HugeNumber a, HugeNumber b) { return a + -b; }

    friend HugeNumber operator*(HugeNumber a, HugeNumber b) {
        if (IsNarrow(a.exponent) && IsNarrow(b.exponent) && IsNarrow(a.exponent + b.exponent))
            return FromDouble(a.Plain() * b.Plain());
        return Saturated(a.mantissa * b.mantissa, a.exponent + b.exponent);
    }

    friend HugeNumber operator/(HugeNumber a, HugeNumber b) {
        if (b.mantissa == 0) return a.mantissa == 0 ? HugeNumber() : a.mantissa > 0 ? MaxValue() : -MaxValue();
        if (IsNarrow(a.exponent) && IsNarrow(b.exponent) && IsNarrow(a.exponent - b.exponent))
            return FromDouble(a.Plain() / b.Plain());
        return Saturated(a.mantissa / b.mantissa, a.exponent - b.exponent);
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
        // Different signs, zero or equal exponents: the mantissas decide. Otherwise the exponent
        // does, in reverse for negative numbers.
        if (a.exponent == b.exponent || (a.mantissa > 0) != (b.mantissa > 0) || a.mantissa == 0 ||
            b.mantissa == 0)
            return a.mantissa < b.mantissa;
        return (a.mantissa > 0) == (a.exponent < b.exponent);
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
    static double Log10(HugeNumber x);
    static double Log2(HugeNumber x);
    static double Log(HugeNumber x, HugeNumber base);

private:
    static constexpr std::int64_t kNarrowLimit = 300;  // doubles hold these exponents with room

    static constexpr HugeNumber Raw(double m, std::int64_t e) {
        HugeNumber x;
        x.mantissa = m;
        x.exponent = e;
        return x;
    }
    static constexpr bool IsPlain(std::int64_t e) {
        return e >= huge_number_detail::kPow10Lowest && e <= huge_number_detail::kPow10Highest;
    }
    static constexpr bool IsNarrow(std::int64_t e) { return e >= -kNarrowLimit && e <= kNarrowLimit; }
    // The value as a double, for exponents within the table. A decimal mantissa cannot hold every
    // double (803 is stored as 8.0299999999999994 x 10^2), so a product that lands within the
    // mantissa's rounding of a whole number is taken to be that whole number.
    constexpr double Plain() const {
        const double x = mantissa * huge_number_detail::Pow10Table(exponent);
        if (exponent <= 0 || exponent > 15) return x;  // at 10^0 the mantissa is the double
        const double magnitude = x < 0 ? -x : x;
        if (!(magnitude < 0x1p52)) return x;  // already whole
        const double shift = x < 0 ? -0x1p52 : 0x1p52;
        const double whole = (x + shift) - shift;
        const double gap = x - whole;
        // The quotient's rounding and the product's rounding are half a unit each.
        return (gap < 0 ? -gap : gap) <= magnitude * 0x1.1p-52 ? whole : x;
    }

    static constexpr HugeNumber FromDouble(double x) {
        if (x != x) return {};
        const double magnitude = x < 0 ? -x : x;
        if (magnitude == 0) return {};
        if (magnitude > std::numeric_limits<double>::max()) return x > 0 ? MaxValue() : -MaxValue();
        if (magnitude < huge_number_detail::Pow10Table(-kNarrowLimit)) return FromTiny(x);
        // floor(log10(2^binary)) is exact for every double exponent; the decimal exponent is that
        // or one more.
        const int binary = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
        std::int64_t e = (binary * 78913) >> 18;
        if (magnitude >= huge_number_detail::Pow10Table(e + 1)) ++e;
        const double scale = huge_number_detail::Pow10Table(e);
        double m = x / scale;
        const double back = m * scale;
        if (back != x) {
            // The rounded quotient may be one step off the mantissa that converts back exactly.
            const double next = Adjacent(m, back < x);
            if (next * scale == x) m = next;
        }
        if (m >= 10 || m <= -10) {
            m /= 10;
            ++e;
        }
        return Raw(m, e);
    }
    // The neighbouring double of a non-zero m, upwards or downwards.
    static constexpr double Adjacent(double m, bool up) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(m);
        return std::bit_cast<double>((up == (m > 0)) ? bits + 1 : bits - 1);
    }
    static HugeNumber FromTiny(double x);
    static HugeNumber Saturated(double m, std::int64_t e);  // normalises m and bounds e
    static HugeNumber AddWide(HugeNumber a, HugeNumber b);
    static HugeNumber PowInteger(HugeNumber x, std::int64_t n);
    double WideToDouble() const;
};

void to_json(nlohmann::json& json, const HugeNumber& value);
void from_json(const nlohmann::json& json, HugeNumber& value);
