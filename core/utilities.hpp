#pragma once
// Small text helpers shared by the screens.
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

// With enable, the value's text in fixed-width characters of 23 pixels; without, its plain text.
template <class T>
std::string Monospace(const T& value, bool enable) {
    std::string text = ToText(value);
    return enable ? "<mspace=23px>" + text + "</mspace>" : text;
}

}  // namespace Utilities
