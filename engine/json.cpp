/*
 * Writes and reads JSON text, looks up members and converts single values to C++ types. The
 * conversions are strict: a value of the wrong kind or out of range gives an empty optional, so
 * callers can tell it from a real zero or false.
 */
#include "engine/json.hpp"

#include <cmath>
#include <limits>

namespace engine {

// Compact output; invalid UTF-8 in a string becomes the replacement character, where the library's
// default would throw.
std::string WriteJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

JsonReadResult ReadJson(std::string_view text) {
    JsonReadResult result;
    result.json = ReadJsonAs<Json>(text, result.error);
    return result;
}

// The result points into object and lives no longer than that member. A member holding null gives
// a non-null pointer.
const Json* JsonMember(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(std::string(key));
    return it == object.end() ? nullptr : &*it;
}

namespace {
template <class Int>
std::optional<Int> IntegerAs(const Json& value) {
    // Unsigned comes first because is_number_integer is true for it too, and a value above the
    // int64 maximum would wrap in the signed branch. For int32, 3000000000 exceeds 2147483647 and
    // gives nothing; 1.0 is a floating-point value and matches neither branch.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
        return static_cast<Int>(v);
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) return std::nullopt;
        return static_cast<Int>(v);
    }
    return std::nullopt;
}
}  // namespace

template <>
std::optional<bool> JsonAs<bool>(const Json& value) {
    return value.is_boolean() ? std::optional<bool>(value.get<bool>()) : std::nullopt;
}

template <>
std::optional<std::int32_t> JsonAs<std::int32_t>(const Json& value) {
    return IntegerAs<std::int32_t>(value);
}

template <>
std::optional<std::int64_t> JsonAs<std::int64_t>(const Json& value) {
    return IntegerAs<std::int64_t>(value);
}

template <>
std::optional<double> JsonAs<double>(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    double v = value.get<double>();
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

template <>
std::optional<float> JsonAs<float>(const Json& value) {
    auto v = JsonAs<double>(value);
    // Checked before narrowing, as converting an out-of-range double is undefined: 1e39 passes as
    // a double but is refused here.
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*v);
}

template <>
std::optional<std::string> JsonAs<std::string>(const Json& value) {
    return value.is_string() ? std::optional<std::string>(value.get<std::string>()) : std::nullopt;
}

}  // namespace engine
