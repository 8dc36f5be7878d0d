#pragma once
// Thin helpers over nlohmann::ordered_json, which keeps members in insertion order.
//  - WriteJson: the compact form, no blank outside strings; invalid UTF-8 in a string is
//    replaced instead of throwing; NaN and infinity (which JSON cannot hold) are written as null.
//  - ReadJson: the value or a readable error with the byte position. Outside input is read with
//    limits (see ReadJsonAs): a failure of any kind is an error, never an exception.
//  - JsonAs / JsonGet: typed reads that check the kind and the range and refuse NaN, infinity
//    and numbers that do not fit, for outside input.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// Deepest nesting of arrays and objects a file of ours may hold; ours go four levels deep.
inline constexpr int kMaxJsonDepth = 64;

// Parses outside input into J (a nlohmann JSON type) or says why not. Refused besides bad
// syntax: numbers beyond the double range, nesting deeper than kMaxJsonDepth (which would
// otherwise exhaust the stack) and a member name given twice in one object (which of the two
// counts would be a guess). A UTF-8 byte-order mark in front is accepted.
template <class J>
std::optional<J> ReadJsonAs(std::string_view text, std::string& error) {
    // The library's own tree builder, counting levels and member names on the way.
    struct Builder : nlohmann::detail::json_sax_dom_parser<J> {
        using Base [[maybe_unused]] = nlohmann::detail::json_sax_dom_parser<J>;  // clang misses its uses in a local class
        using Base::Base;
        int depth = 0;
        std::size_t names = 0;
        void Enter() {
            if (++depth > kMaxJsonDepth) throw std::runtime_error("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        }
        bool start_object(std::size_t n) { return Enter(), Base::start_object(n); }
        bool start_array(std::size_t n) { return Enter(), Base::start_array(n); }
        bool end_object() { return --depth, Base::end_object(); }
        bool end_array() { return --depth, Base::end_array(); }
        bool key(typename J::string_t& name) { return ++names, Base::key(name); }
    };
    try {
        J value;
        Builder builder(value);
        J::sax_parse(text, &builder);
        // A name given twice leaves one member: the tree then holds fewer than were read.
        std::size_t members = 0;
        std::vector<const J*> open{&value};
        while (!open.empty()) {
            const J* at = open.back();
            open.pop_back();
            if (at->is_object()) members += at->size();
            if (at->is_structured())
                for (const J& child : *at) open.push_back(&child);
        }
        if (members != builder.names) throw std::runtime_error("a member name is given twice in one object");
        return value;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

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
