#pragma once
// Small text helpers shared by the screens.
#include <initializer_list>
#include <string>
#include <type_traits>

#include <fmt/format.h>

namespace Utilities {

// A value's plain text: strings as they are, numbers in their shortest form.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string>)
        return std::string(value);
    else
        return fmt::format("{}", value);
}

// A translated text with its marks {0}, {1}, ... replaced by the values in that order; a mark
// without a value stays as it is.
inline std::string Fill(std::string text, std::initializer_list<std::string> values) {
    size_t index = 0;
    for (const std::string& value : values) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

// With enable, the value's text in fixed-width characters of 23 pixels; without, its plain text.
template <class T>
std::string Monospace(const T& value, bool enable) {
    std::string text = ToText(value);
    return enable ? "<mspace=23px>" + text + "</mspace>" : text;
}

}  // namespace Utilities
