#include "core/notation.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace {

// "F2" -> 2. The callers pass "F0" to "F4"; a bare "F" means two decimals, as it does elsewhere.
int Decimals(std::string_view format) {
    int n = 2;
    if (format.size() > 1 && (format[0] == 'F' || format[0] == 'f'))
        std::from_chars(format.data() + 1, format.data() + format.size(), n);
    return n < 0 || n > 20 ? 2 : n;
}

std::string Fixed(double v, int decimals) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    std::string text = fmt::format("{:.{}f}", v, decimals);
    // A negative number that rounds to zero is shown as zero.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string Mantissa(double m, std::string_view suffix) { return fmt::format("{:.2f}{}", m, suffix); }

// A HugeNumber with its mantissa brought into 1 <= |m| < 10, whatever a save file held.
struct Normalized {
    double mantissa;
    int64_t exponent;  // saturates at the ends of its range
};

Normalized Normalize(const HugeNumber& x) {
    double m = x.mantissa;
    if (m == 0 || !std::isfinite(m)) return {m, 0};
    int64_t shift = static_cast<int64_t>(std::floor(std::log10(std::fabs(m))));
    m /= std::pow(10.0, static_cast<double>(shift));
    if (std::fabs(m) >= 10) {
        m /= 10;
        ++shift;
    }
    int64_t e = 0;
    if (__builtin_add_overflow(x.exponent, shift, &e)) e = shift > 0 ? INT64_MAX : INT64_MIN;
    return {m, e};
}

// The full fixed-point text of mantissa x 10^exponent, also beyond the range of a double.
std::string FullText(const Normalized& n, int decimals) {
    if (n.exponent <= 300 || !std::isfinite(n.mantissa))
        return Fixed(n.mantissa * std::pow(10.0, static_cast<double>(n.exponent)), decimals);
    // Seventeen significant digits, then zeros up to the decimal point.
    std::string digits = fmt::format("{:.16e}", std::fabs(n.mantissa));
    digits = digits.substr(0, 1) + digits.substr(2, 16);
    digits.append(static_cast<size_t>(n.exponent - 16), '0');
    if (decimals > 0) digits += "." + std::string(static_cast<size_t>(decimals), '0');
    return (n.mantissa < 0 ? "-" : "") + digits;
}

constexpr int64_t kInfinityExponent = 150;

}  // namespace

std::string FormatNotation(const HugeNumber& x, std::string_view format, const LocalizedText& localized) {
    const Normalized n = Normalize(x);
    const bool aboveMillion =
        n.mantissa > 0 && (std::isinf(n.mantissa) || n.exponent > 6 || (n.exponent == 6 && n.mantissa > 1));
    if (!aboveMillion) return FullText(n, Decimals(format));
    if (std::isinf(n.mantissa) || n.exponent >= kInfinityExponent) return localized("infinity");
    const int e = static_cast<int>(n.exponent);
    const int g = e / 3 * 3;
    return Mantissa(n.mantissa * std::pow(10.0, e - g), kNumberScale[static_cast<size_t>((e - 6) / 3)]);
}

std::string FormatNotation(float x, std::string_view format, const LocalizedText& localized) {
    if (!(x > 1'000'000.0f)) return Fixed(x, Decimals(format));
    if (!(static_cast<double>(x) < 1e150)) return localized("infinity");
    const int e = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    const int g = e / 3 * 3;
    const float m = x / std::pow(10.0f, static_cast<float>(g));
    return Mantissa(static_cast<double>(m), kNumberScale[static_cast<size_t>((e - 6) / 3)]);
}
