#include "engine/huge_number.hpp"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace {

constexpr double kLog2Of10 = 3.321928094887362347870319429489390175864831393;
// From this exponent on every double is a whole number; below the next, a whole number fits an int64.
constexpr std::int64_t kWholeExponent = 16;
constexpr std::int64_t kInt64Exponent = 18;
}  // namespace

HugeNumber HugeNumber::FromUnusual(double x) {
    if (std::isnan(x) || x == 0) return {};
    if (std::isinf(x)) return Largest(x < 0);
    // Subnormal and near-subnormal doubles: lift them into the table's range first.
    const HugeNumber lifted = FromDouble(x * 1e300);
    return Raw(lifted.mantissa, lifted.exponent - 300);
}

HugeNumber HugeNumber::Bounded(HugeNumber x) {
    if (x.exponent > kMaxExponent) return Largest(x.mantissa < 0);
    if (x.exponent < -kMaxExponent) return {};
    return x;
}

HugeNumber HugeNumber::Dominant(HugeNumber a, HugeNumber b) {
    if (a.mantissa == 0) return b;
    if (b.mantissa == 0) return a;
    return a.exponent > b.exponent ? a : b;
}

HugeNumber HugeNumber::Saturated(double m, std::int64_t e) {
    // Far out, the mantissa's own exponent (at most 324 either way) cannot bring e back.
    if (e > 2 * kMaxExponent) return m == 0 ? HugeNumber() : Largest(m < 0);
    if (e < -2 * kMaxExponent) return {};
    return Scaled(FromDouble(m), e);
}

HugeNumber HugeNumber::FromParts(double mantissa, std::int64_t exponent) {
    if (std::isnan(mantissa) || mantissa == 0) return {};
    if (std::isinf(mantissa)) return Largest(mantissa < 0);
    return Saturated(mantissa, exponent);
}

double HugeNumber::WideToDouble() const {
    if (exponent > 0) return mantissa > 0 ? INFINITY : -INFINITY;
    // Below the table: scale in two steps so that subnormal results keep what precision they can.
    if (exponent < huge_number_detail::kPow10Lowest * 2) return mantissa * 0.0;
    return mantissa * huge_number_detail::Pow10Table(exponent + 300) * 1e-300;
}

HugeNumber HugeNumber::Floor(HugeNumber x) {
    if (x.mantissa == 0 || x.exponent >= kWholeExponent) return x;
    if (x.exponent < 0) return x.mantissa > 0 ? HugeNumber() : HugeNumber(-1);
    return FromDouble(std::floor(x.Plain()));
}

HugeNumber HugeNumber::Sqrt(HugeNumber x) {
    if (x.mantissa <= 0) return {};
    if (IsNarrow(x.exponent)) return FromDouble(std::sqrt(x.Plain()));
    // Make the exponent even so that it halves exactly.
    const bool odd = (x.exponent & 1) != 0;
    const double m = odd ? x.mantissa * 10 : x.mantissa;
    const std::int64_t e = odd ? x.exponent - 1 : x.exponent;
    return Saturated(std::sqrt(m), e / 2);
}

HugeNumber HugeNumber::PowByLogarithm(HugeNumber x, std::int64_t n) {
    const double magnitude = Magnitude(x.mantissa);
    if (n == 0) return 1;
    if (x.mantissa == 0) return n > 0 ? HugeNumber() : MaxValue();
    const bool negative = x.mantissa < 0 && (n & 1) != 0;
    const std::int64_t e = x.exponent;
    std::int64_t whole = 0;
    if (__builtin_mul_overflow(n, e, &whole)) return (n > 0) == (e > 0) ? Largest(negative) : HugeNumber();
    if (magnitude == 1) return Saturated(negative ? -1.0 : 1.0, whole);
    // Otherwise the exponent's part n*e stays exact and only the mantissa's part is a logarithm.
    return FromLog10(whole, static_cast<double>(n) * Log10OfMantissa(magnitude), negative);
}

HugeNumber HugeNumber::FromLog10(std::int64_t whole, double fraction, bool negative) {
    const double log = static_cast<double>(whole) + fraction;
    if (!(log < static_cast<double>(kMaxExponent + 1))) return Largest(negative);
    if (log < static_cast<double>(-kMaxExponent)) return {};
    // |fraction| may be large only when whole cancels it, so both stay within int64 here.
    double floored = std::fabs(fraction) < 0x1p62 ? static_cast<double>(static_cast<std::int64_t>(fraction))
                                                  : std::floor(fraction);
    floored -= floored > fraction;
    std::int64_t e = whole + static_cast<std::int64_t>(floored);
    double rest = fraction - floored;
    if (rest >= 1) {  // a tiny negative fraction rounds up to 1
        rest = 0;
        ++e;
    }
    double m = Pow10Fraction(rest);
    if (m >= 10) {
        m = 1;
        ++e;
    }
    const HugeNumber result = Raw(negative ? -m : m, e);
    // Within the double range a result is the conversion of its double, like every other result
    // there, so that the same value reached another way compares equal.
    if (IsNarrow(e)) return FromDouble(result.Plain());
    return Bounded(result);
}

double HugeNumber::Pow10Fraction(double f) {
    // 10^f = 10^(i/256) x 10^u with u = f - i/256 < 1/256 exact; 10^u by its series to u^6,
    // which leaves less than 1e-18.
    const int i = static_cast<int>(f * (1 << huge_number_detail::kPow10StepBits));
    const double u = f - i * (1.0 / (1 << huge_number_detail::kPow10StepBits));
    constexpr double d1 = 2.302585092994046, d2 = 2.650949055239199, d3 = 2.034678592293476, d4 = 1.171255148912267,
                     d5 = 0.5393829291955814, d6 = 0.2069958486968681;
    const double u2 = u * u;
    const double series = 1 + u * ((d1 + d2 * u) + u2 * (d3 + d4 * u) + (u2 * u2) * (d5 + d6 * u));
    return huge_number_detail::kPow10Steps[i] * series;
}

HugeNumber HugeNumber::Pow(HugeNumber x, HugeNumber y) {
    if (y.exponent < kInt64Exponent && Floor(y) == y) return PowInteger(x, static_cast<std::int64_t>(y.ToDouble()));
    if (x.mantissa < 0) return {};
    if (x.mantissa == 0) return y.mantissa > 0 ? HugeNumber() : MaxValue();
    if (x == 1) return 1;
    if (IsNarrow(x.exponent) && IsNarrow(y.exponent)) {
        const double plain = std::pow(x.Plain(), y.Plain());
        if (plain >= 1e-300 && plain <= 1e300) return FromDouble(plain);
    }
    return FromLog10(0, Log10(x) * y.ToDouble(), false);
}

double HugeNumber::Log10Careful(const HugeNumber& x) {
    if (x.mantissa <= 0) return -static_cast<double>(kMaxExponent);
    const double whole = static_cast<double>(x.exponent);
    const double log = Log10OfMantissa(x.mantissa, whole);
    // The floor of the logarithm must stay the exponent.
    return log < whole + 1 ? log : std::nextafter(whole + 1, -INFINITY);
}

double HugeNumber::Log2(HugeNumber x) {
    if (x.mantissa <= 0) return static_cast<double>(-kMaxExponent) * kLog2Of10;
    return std::log2(x.mantissa) + static_cast<double>(x.exponent) * kLog2Of10;
}

double HugeNumber::Log(HugeNumber x, HugeNumber base) {
    if (base.mantissa <= 0 || base == 1) return 0;
    const double result = Log2(x) / Log2(base);
    // An exact power should give its whole exponent, not a neighbour of it.
    const double whole = std::nearbyint(result);
    if (whole != result && std::fabs(result - whole) <= 1e-12 * std::fmax(1.0, std::fabs(whole)) &&
        std::fabs(whole) < 1e15 && PowInteger(base, static_cast<std::int64_t>(whole)) == x)
        return whole;
    return result;
}

std::string HugeNumber::ToString() const {
    char text[64];
    char* end = text;
    if (exponent >= -7 && exponent < 21) {
        end = std::to_chars(text, text + sizeof text, ToDouble(), std::chars_format::fixed).ptr;
    } else {
        end = std::to_chars(text, text + sizeof text, mantissa).ptr;
        *end++ = 'e';
        *end++ = exponent < 0 ? '-' : '+';
        end = std::to_chars(end, text + sizeof text, exponent < 0 ? -exponent : exponent).ptr;
    }
    return std::string(text, end);
}

void to_json(nlohmann::json& json, const HugeNumber& value) {
    json = nlohmann::json{{"mantissa", value.mantissa}, {"exponent", value.exponent}};
}

void from_json(const nlohmann::json& json, HugeNumber& value) {
    const double mantissa = json.at("mantissa").get<double>();
    const nlohmann::json& exponent = json.at("exponent");
    if (exponent.is_number_integer() && !exponent.is_number_unsigned()) {
        value = HugeNumber::FromParts(mantissa, exponent.get<std::int64_t>());
        return;
    }
    // Fractional, unsigned or out-of-range exponents: bounded before the conversion to int64.
    const double e = std::fmax(std::fmin(exponent.get<double>(), 4e15), -4e15);
    value = HugeNumber::FromParts(mantissa, static_cast<std::int64_t>(std::isnan(e) ? 0 : e));
}
