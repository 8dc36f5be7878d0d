#pragma once
// Thin helpers over nlohmann::ordered_json, which keeps members in insertion order.
//  - WriteJson: the compact form, no blank outside strings; invalid UTF-8 in a string is
//    replaced instead of throwing; NaN and infinity (which JSON cannot hold) are written as null.
//  - ReadJson: the value or a readable error with the byte position.
//  - JsonAs / JsonGet: typed reads that check the kind and the range and refuse NaN, infinity
//    and numbers that do not fit, for outside input.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

std::string WriteJson(const Json& value);

struct JsonReadResult {
    std::optional<Json> json;  // empty on failure
    std::string error;         // why it failed, "" on success
    explicit operator bool() const { return json.has_value(); }
};
JsonReadResult ReadJson(std::string_view text);

// Supported: bool, std::int32_t, std::int64_t, double, float, std::string. Integers take only
// JSON integers; double and float take any finite number (float only within its range).
template <class T>
std::optional<T> JsonAs(const Json& value);
template <> std::optional<bool> JsonAs<bool>(const Json& value);
template <> std::optional<std::int32_t> JsonAs<std::int32_t>(const Json& value);
template <> std::optional<std::int64_t> JsonAs<std::int64_t>(const Json& value);
template <> std::optional<double> JsonAs<double>(const Json& value);
template <> std::optional<float> JsonAs<float>(const Json& value);
template <> std::optional<std::string> JsonAs<std::string>(const Json& value);

// The member `key` of an object, or nullptr when value is no object or lacks it.
const Json* JsonMember(const Json& object, std::string_view key);

template <class T>
std::optional<T> JsonGet(const Json& object, std::string_view key) {
    const Json* member = JsonMember(object, key);
    return member ? JsonAs<T>(*member) : std::nullopt;
}

}  // namespace engine
