#include "engine/huge_number.hpp"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace {

constexpr double kLog2Of10 = 3.321928094887362347870319429489390175864831393;
// Whole numbers beyond this exponent are whole in every double, and fit an int64 below the next.
constexpr std::int64_t kWholeExponent = 16;
constexpr std::int64_t kInt64Exponent = 18;

}  // namespace

HugeNumber HugeNumber::FromTiny(double x) {
    // Subnormal and near-subnormal doubles: lift them into the table's range first.
    const HugeNumber lifted = FromDouble(x * 1e300);
    return Saturated(lifted.mantissa, lifted.exponent - 300);
}

HugeNumber HugeNumber::Saturated(double m, std::int64_t e) {
    if (m == 0) return {};
    const HugeNumber scaled = FromDouble(m);
    if (scaled.exponent > 0 && e > kMaxExponent - scaled.exponent) return m > 0 ? MaxValue() : -MaxValue();
    if (scaled.exponent < 0 && e < -kMaxExponent - scaled.exponent) return {};
    e += scaled.exponent;
    if (e > kMaxExponent) return m > 0 ? MaxValue() : -MaxValue();
    if (e < -kMaxExponent) return {};
    return Raw(scaled.mantissa, e);
}

HugeNumber HugeNumber::FromParts(double mantissa, std::int64_t exponent) {
    if (std::isnan(mantissa) || mantissa == 0) return {};
    if (std::isinf(mantissa)) return mantissa > 0 ? MaxValue() : -MaxValue();
    return Saturated(mantissa, exponent);
}

HugeNumber HugeNumber::AddWide(HugeNumber a, HugeNumber b) {
    if (a.exponent < b.exponent) std::swap(a, b);
    const double m = a.mantissa + b.mantissa * huge_number_detail::Pow10Table(b.exponent - a.exponent);
    return Saturated(m, a.exponent);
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

HugeNumber HugeNumber::PowInteger(HugeNumber x, std::int64_t n) {
    if (n == 0) return 1;
    if (x.mantissa == 0) return n > 0 ? HugeNumber() : MaxValue();
    const bool negative = x.mantissa < 0 && (n & 1) != 0;
    const HugeNumber largest = negative ? -MaxValue() : MaxValue();
    const std::int64_t e = x.exponent;
    std::int64_t whole = 0;
    if (__builtin_mul_overflow(n, e, &whole)) return (n > 0) == (e > 0) ? largest : HugeNumber();
    // A power of ten stays one exactly (the double power may round 10^23 to its neighbour).
    if (x.mantissa == 1 || x.mantissa == -1) return Saturated(negative ? -1.0 : 1.0, whole);
    const std::int64_t reach = (e < 0 ? -e : e) + 1;
    const std::int64_t count = n < 0 ? (n == INT64_MIN ? INT64_MAX : -n) : n;
    // The result surely fits a double: take the correctly rounded power there.
    if (count <= kNarrowLimit / reach) return FromDouble(std::pow(x.Plain(), static_cast<double>(n)));
    // Otherwise the exponent's part n*e stays exact and only the mantissa's part is a logarithm.
    // |fraction| <= |n|, and |n| is small whenever the exponent's part is not far out of range.
    const double fraction = static_cast<double>(n) * std::log10(std::fabs(x.mantissa));
    const double log = static_cast<double>(whole) + fraction;
    if (log > static_cast<double>(2 * kMaxExponent)) return largest;
    if (log < static_cast<double>(-2 * kMaxExponent)) return {};
    const double floored = std::floor(fraction);
    const double m = std::pow(10.0, fraction - floored);
    return Saturated(negative ? -m : m, whole + static_cast<std::int64_t>(floored));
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
    const double log = Log10(x) * y.ToDouble();
    if (!(log < static_cast<double>(kMaxExponent + 1))) return MaxValue();
    if (log < static_cast<double>(-kMaxExponent)) return {};
    const double floored = std::floor(log);
    return Saturated(std::pow(10.0, log - floored), static_cast<std::int64_t>(floored));
}

double HugeNumber::Log10(HugeNumber x) {
    if (x.mantissa <= 0) return static_cast<double>(-kMaxExponent);
    return static_cast<double>(x.exponent) + std::log10(x.mantissa);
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
    if (exponent.is_number_integer()) {
        value = HugeNumber::FromParts(mantissa, exponent.get<std::int64_t>());
        return;
    }
    // A fractional or out-of-range exponent: bounded before the conversion to int64.
    const double e = std::fmax(std::fmin(exponent.get<double>(), 4e15), -4e15);
    value = HugeNumber::FromParts(mantissa, static_cast<std::int64_t>(std::isnan(e) ? 0 : e));
}
