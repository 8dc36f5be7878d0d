#include "core/notation.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/localization.hpp"

namespace {

// "F2" -> 2. The callers pass "F0" to "F4"; a bare "F" means two decimals, as it does elsewhere.
int Decimals(std::string_view format) {
    int n = 2;
    if (format.size() > 1 && (format[0] == 'F' || format[0] == 'f'))
        std::from_chars(format.data() + 1, format.data() + format.size(), n);
    return n < 0 || n > 20 ? 2 : n;
}

// Digits straight from the number, correctly rounded, with no format string to read.
std::string Digits(double v, std::chars_format form, int precision) {
    char text[400];  // a double's fixed form has at most 309 digits before the point
    return std::string(text, std::to_chars(text, text + sizeof text, v, form, precision).ptr);
}

std::string Fixed(double v, int decimals) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    std::string text = Digits(v, std::chars_format::fixed, decimals);
    // A negative number that rounds to zero is shown as zero.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

// x to the digits its type holds exactly, without trailing zeros: the 0.6000000000000001 that
// 3 * 0.2 makes reads "0.6".
template <class Number>
std::string Plainly(Number x) {
    if (!std::isfinite(x)) return Fixed(static_cast<double>(x), 0);
    char text[64];
    return std::string(
        text, std::to_chars(text, text + sizeof text, x, std::chars_format::general, std::numeric_limits<Number>::digits10).ptr);
}

std::string Mantissa(double m, std::string_view suffix) { return Digits(m, std::chars_format::fixed, 2).append(suffix); }

// The full fixed-point text of x, also beyond the range of a double (only negative numbers get
// there, since positive ones that large take a suffix).
std::string FullText(const HugeNumber& x, int decimals) {
    if (x.exponent <= 300) return Fixed(x.ToDouble(), decimals);
    // Seventeen significant digits, then zeros up to the decimal point.
    std::string digits = Digits(std::fabs(x.mantissa), std::chars_format::scientific, 16);
    digits = digits.substr(0, 1) + digits.substr(2, 16);
    digits.append(static_cast<size_t>(x.exponent - 16), '0');
    if (decimals > 0) digits += "." + std::string(static_cast<size_t>(decimals), '0');
    return (x.mantissa < 0 ? "-" : "") + digits;
}

constexpr int64_t kInfinityExponent = 150;

}  // namespace

std::string FormatNotation(const HugeNumber& value, std::string_view format, const LocalizedText& localized) {
    // Whatever a save file left in the fields, work on the normalised number.
    const HugeNumber x = HugeNumber::FromParts(value.mantissa, value.exponent);
    if (!(x > HugeNumber(1'000'000))) return FullText(x, Decimals(format));
    if (x.exponent >= kInfinityExponent) return localized("infinity");
    const int e = static_cast<int>(x.exponent);
    const int g = e / 3 * 3;
    return Mantissa(x.mantissa * std::pow(10.0, e - g), kNumberScale[static_cast<size_t>((e - 6) / 3)]);
}

std::string FormatNotation(float x, std::string_view format, const LocalizedText& localized) {
    if (!(x > 1'000'000.0f)) return Fixed(x, Decimals(format));
    if (!(static_cast<double>(x) < 1e150)) return localized("infinity");
    const int e = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    const int g = e / 3 * 3;
    const float m = x / std::pow(10.0f, static_cast<float>(g));
    return Mantissa(static_cast<double>(m), kNumberScale[static_cast<size_t>((e - 6) / 3)]);
}

std::string Notation::Format(const HugeNumber& x, std::string_view format) const {
    return Localize(FormatNotation(x, format, [this](std::string_view key) { return localization_.Text(key); }));
}

std::string Notation::Format(float x, std::string_view format) const {
    return Localize(FormatNotation(x, format, [this](std::string_view key) { return localization_.Text(key); }));
}

std::string Notation::Plain(double x) const { return Localize(Plainly(x)); }

std::string Notation::Plain(float x) const { return Localize(Plainly(x)); }

std::string Notation::Localize(std::string text) const {
    if (localization_.LanguageName() != separatorLanguage_) {
        separatorLanguage_ = localization_.LanguageName();
        const std::string& separator = localization_.Text("decimalSeparator");
        separator_ = separator.size() == 1 ? separator[0] : '.';
    }
    if (separator_ == '.') return text;
    // Only a point between digits is a decimal separator; the infinity word keeps its own.
    for (size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(text[i + 1])))
            text[i] = separator_;
    return text;
}
