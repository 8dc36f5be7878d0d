/*
 * Turns rows of field names and values into a checked list of steps and replays it on a player
 * record. The constructor resolves each name through the record's field table and tests the value
 * against the field's type, so a bad row throws before any record is touched. ApplyTo then visits
 * each field's member pointer and writes through it. Accepts and Write must agree: a value type
 * admitted by one needs a branch in the other.
 */
#include "progression/record_rewrite.hpp"

#include <stdexcept>
#include <type_traits>

namespace {

// Recovers the field's type from a member pointer, so that Accepts can be chosen by type inside
// std::visit.
template <class M>
struct FieldType;
template <class T>
struct FieldType<T PlayerData::*> {
    using type = T;
};

// Whether a field of type T can take the value v; and the value it then takes.
template <class T>
bool Accepts(const FieldRewrite::Value& v) {
    if constexpr (std::is_same_v<T, bool>) return std::holds_alternative<bool>(v);
    else if constexpr (std::is_same_v<T, BoolArray>) return std::holds_alternative<BoolArray>(v);
    else if constexpr (std::is_same_v<T, int>)
        return std::holds_alternative<double>(v) || std::holds_alternative<FieldRewrite::Add>(v);
    else if constexpr (std::is_same_v<T, std::string>) return false;
    else return std::holds_alternative<double>(v) || std::holds_alternative<FieldRewrite::Computed>(v);
}

// Expects a value that Accepts has passed for T; with another alternative std::get would throw in
// the middle of a reset. Strings are refused there, so their branch only has to compile.
template <class T>
void Write(T& field, const FieldRewrite::Value& v, const PlayerData& record) {
    if constexpr (std::is_same_v<T, bool>) field = std::get<bool>(v);
    else if constexpr (std::is_same_v<T, BoolArray>) field = std::get<BoolArray>(v);
    else if constexpr (std::is_same_v<T, std::string>) (void)field, (void)record;
    else if constexpr (std::is_same_v<T, int>) {
        if (const auto* add = std::get_if<FieldRewrite::Add>(&v)) CountUp(field, add->amount);
        else field = static_cast<int>(std::get<double>(v));
    } else {
        // A Computed value reads the record as the earlier steps left it, and the number is
        // complete before the field is overwritten.
        const double number =
            std::holds_alternative<double>(v) ? std::get<double>(v) : std::get<FieldRewrite::Computed>(v)(record);
        field = T(number);
    }
}

// Pads but never cuts: with width 2, 3 becomes 03 and 12 stays 12.
std::string Padded(int n, int width) {
    std::string digits = std::to_string(n);
    while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), '0');
    return digits;
}

}  // namespace

std::vector<std::string> Numbered(std::string_view prefix, int first, int last, std::string_view suffix, int width) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) names.push_back(std::string(prefix) + Padded(n, width) + std::string(suffix));
    return names;
}

std::vector<std::string> Prefixed(std::initializer_list<std::string_view> prefixes, std::string_view suffix) {
    std::vector<std::string> names;
    for (std::string_view p : prefixes) names.push_back(std::string(p) + std::string(suffix));
    return names;
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> lists) {
    std::vector<std::string> names;
    for (const auto& list : lists) names.insert(names.end(), list.begin(), list.end());
    return names;
}

RecordRewrite::RecordRewrite(std::initializer_list<FieldRewrite> rows) {
    for (const FieldRewrite& row : rows) {
        // A single value serves every field of its row; otherwise the counts must match, so
        // thirteen names with twelve values throw.
        if (row.values.size() != 1 && row.values.size() != row.fields.size())
            throw std::logic_error("a rewrite row needs one value or one per field");
        for (size_t i = 0; i < row.fields.size(); ++i) {
            const PlayerData::Field* field = PlayerData::FindField(row.fields[i]);
            if (!field) throw std::logic_error("no record field " + row.fields[i]);
            const FieldRewrite::Value& value = row.values.size() == 1 ? row.values[0] : row.values[i];
            // Only the type of the pointer matters here; no record exists yet.
            const bool fits = std::visit(
                [&](auto ptr) { return Accepts<typename FieldType<decltype(ptr)>::type>(value); },
                field->pointer);
            if (!fits) throw std::logic_error("record field " + row.fields[i] + " cannot take its rewrite value");
            // Keeps a pointer into the field table, not a copy, so the table must outlive this
            // object.
            steps_.push_back({field, value});
        }
    }
}

// Order matters when a field is listed twice, since the last write stands, and when a computed
// value reads a field that another step rewrites.
void RecordRewrite::ApplyTo(PlayerData& record) const {
    for (const Step& step : steps_)
        std::visit([&](auto ptr) { Write(record.*ptr, step.value, record); }, step.field->pointer);
}

std::vector<std::string_view> RecordRewrite::FieldNames() const {
    std::vector<std::string_view> names;
    for (const Step& step : steps_) names.push_back(step.field->name);
    return names;
}

std::vector<std::string_view> RecordRewrite::ResetFieldNames() const {
    std::vector<std::string_view> names;
    // With the bravery list this leaves out braveryAmount, which takes an Add.
    for (const Step& step : steps_)
        if (!std::holds_alternative<FieldRewrite::Add>(step.value)) names.push_back(step.field->name);
    return names;
}
