#pragma once
// A prestige reset rewrites a fixed list of player record fields. The lists are data: rows of
// field names with their new values, resolved against the record's field table once (an unknown
// name or a value the field cannot take is a programming error and throws), then applied.
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/player_data.hpp"

struct FieldRewrite {
    // Adds to an int counter instead of setting it.
    struct Add {
        int amount;
    };
    // A value that depends on the record as it stands (a skill that halves a boss's health).
    using Computed = double (*)(const PlayerData&);
    // A number is converted to the field's type (int, float, double or HugeNumber).
    using Value = std::variant<double, bool, BoolArray, Add, Computed>;

    std::vector<std::string> fields;
    std::vector<Value> values;  // one per field, or a single one for them all
};

// Names for the rows: Numbered("clickUpgrade", 1, 5, "Cost") is clickUpgrade1Cost .. clickUpgrade5Cost;
// with width 2 the numbers are zero-padded (chapter01StageUpgrade).
std::vector<std::string> Numbered(std::string_view prefix, int first, int last, std::string_view suffix = "",
                                  int width = 1);
// Each prefix followed by the suffix: Prefixed({"lf", "sc"}, "MaxTime") is lfMaxTime, scMaxTime.
std::vector<std::string> Prefixed(std::initializer_list<std::string_view> prefixes, std::string_view suffix);
// Lists joined in order.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> lists);

class RecordRewrite {
public:
    explicit RecordRewrite(std::initializer_list<FieldRewrite> rows);

    // Writes every field of the list, in the list's order.
    void ApplyTo(PlayerData& record) const;
    // The fields it writes, in order.
    std::vector<std::string_view> FieldNames() const;
    // The fields it resets: all it writes but the counters it adds to (they are kept).
    std::vector<std::string_view> ResetFieldNames() const;

private:
    struct Step {
        const PlayerData::Field* field;
        FieldRewrite::Value value;
    };
    std::vector<Step> steps_;
};
