// The records' lifetime comments: the comment over each group of core/player_data_fields.hpp
// and core/updates_data_fields.hpp says which resets rewrite its fields, and this holds it to
// the reset lists, to NotReset and to the arena bosses the awakening revives.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "core/updates_data.hpp"
#include "progression/boss_chain.hpp"
#include "progression/prestige_resets.hpp"

namespace {

// Which resets rewrite a field. The same type holds what a comment states and what the resets do,
// so the two compare with ==. All false means the field survives every reset.
struct Lifetime {
    bool bravery = false, awakening = false, newGame = false;
    bool operator==(const Lifetime&) const = default;
};

std::string Describe(const Lifetime& l) {
    std::string s;
    // Naming std::pair in the first entry fixes the list's element type; the bare braces after it
    // rely on that.
    for (auto [on, name] : {std::pair{l.bravery, "bravery"}, {l.awakening, "awakening"}, {l.newGame, "new game"}})
        if (on) s += std::string(s.empty() ? "" : ", ") + name;
    return s.empty() ? "kept by every reset" : s;
}

struct StatedField {
    std::string name;
    std::string clause;  // the lifetime part of its group's comment
    bool notReset = false;
};

// The fields in declaration order, each with its group's lifetime clause.
std::vector<StatedField> ReadFieldTable(std::istream& in) {
    // Matches one table row, with or without the macro's trailing backslash: X(int, foo, 0) gives
    // foo as the name and 0 as the rest. The type may not contain a comma, or the row is not read.
    const std::regex field(R"(^\s*X\(\s*[^,]+,\s*(\w+),\s*(.*)\)\s*\\?\s*$)");
    std::vector<StatedField> fields;
    // The clause outlives the loop pass: it applies to each row until the next comment replaces
    // it, even with an empty one.
    std::string comment, clause;
    bool inComment = false;
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (line.find("/*") != std::string::npos) {
            inComment = true;
            comment.clear();
        }
        if (inComment) {
            comment += " " + line;
            // The closing mark is looked for on the opening line too, so a one-line comment ends
            // in the same pass.
            if (line.find("*/") == std::string::npos) continue;
            inComment = false;
            // Comment marks, backslashes and line breaks shrink to single spaces, so a clause
            // wrapped over several lines can be compared as one string.
            std::string text = std::regex_replace(comment, std::regex(R"([\\/*\s]+)"), " ");
            // npos is the largest value, so min picks whichever phrase was found and stays npos
            // when neither was.
            const auto at = std::min(text.find("Reset by"), text.find("Kept by every reset"));
            // The clause runs to the end of the comment, so it must be the last thing written
            // there.
            clause = at == std::string::npos ? "" : std::regex_replace(text.substr(at), std::regex(R"(\s+$)"), "");
            continue;
        }
        if (std::regex_match(line, m, field))
            fields.push_back({m[1], clause, m[2].str().find("NotReset") != std::string::npos});
    }
    return fields;
}

// "Reset by: bravery (a .. b), awakening, new game": which resets rewrite the field. A reset
// with names in brackets rewrites only those fields (x .. y: declaration order from x to y).
class ClauseReader {
public:
    explicit ClauseReader(const std::vector<StatedField>& fields) {
        for (size_t i = 0; i < fields.size(); ++i) order_[fields[i].name] = i;
    }

    // False when the clause cannot be read.
    bool Read(const std::string& clause, const std::string& field, Lifetime& out) const {
        // Cleared first, because the caller may pass a result that was used before.
        out = {};
        if (clause == "Kept by every reset") return true;
        // The assignment also yields true, the sign of a clause that was read.
        if (clause == "Reset by a new game only") return out.newGame = true;
        const std::string head = "Reset by: ";
        if (!clause.starts_with(head)) return false;
        for (const std::string& item : SplitOutsideBrackets(clause.substr(head.size()))) {
            const auto open = item.find(" (");
            const std::string reset = item.substr(0, open);
            // The length drops the space, the opening and the closing bracket: in "awakening (b ..
            // c)" open is 9, and 6 characters from position 11 give "b .. c". An item without
            // brackets applies to all fields.
            if (open != std::string::npos && !Names(item.substr(open + 2, item.size() - open - 3)).contains(field))
                continue;
            if (reset == "bravery") out.bravery = true;
            else if (reset == "awakening") out.awakening = true;
            else if (reset == "new game") out.newGame = true;
            else return false;
        }
        return true;
    }

private:
    // Commas inside brackets do not split: "bravery (a, d), awakening" gives "bravery (a, d)" and
    // "awakening". Blanks at the start of an item are dropped.
    static std::vector<std::string> SplitOutsideBrackets(const std::string& s) {
        std::vector<std::string> items(1);
        int depth = 0;
        for (char c : s) {
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
            if (c == ',' && depth == 0) items.emplace_back();
            else if (!(c == ' ' && items.back().empty())) items.back() += c;
        }
        return items;
    }
    std::set<std::string> Names(const std::string& list) const {
        std::set<std::string> names;
        for (const std::string& part : SplitOutsideBrackets(list)) {
            const auto dots = part.find(" .. ");
            if (dots == std::string::npos) {
                names.insert(part);
                continue;
            }
            const auto from = order_.find(part.substr(0, dots)), to = order_.find(part.substr(dots + 4));
            // A range with an unknown end adds no names, so the clause does not claim those
            // fields.
            if (from == order_.end() || to == order_.end()) continue;
            // The map is sorted by name, not by declaration, so the range has to be picked out by
            // index. Both ends belong to it.
            for (const auto& [name, index] : order_)
                if (index >= from->second && index <= to->second) names.insert(name);
        }
        return names;
    }
    std::map<std::string, size_t> order_;
};

TEST(LifetimeComments, ReadTheirClauses) {
    // The clauses stay empty because the reader takes just the names and their order from this
    // list.
    const std::vector<StatedField> fields = {{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}};
    const ClauseReader reader(fields);
    struct Case {
        const char* clause;
        const char* field;
        Lifetime expected;
    } cases[] = {
        {"Reset by a new game only", "a", {false, false, true}},
        {"Kept by every reset", "a", {false, false, false}},
        {"Reset by: bravery, awakening, new game", "a", {true, true, true}},
        {"Reset by: awakening (b .. c), new game", "b", {false, true, true}},
        {"Reset by: awakening (b .. c), new game", "d", {false, false, true}},
        {"Reset by: bravery (a, d), awakening, new game", "d", {true, true, true}},
        {"Reset by: bravery (a, d), awakening, new game", "c", {false, true, true}},
    };
    for (const Case& c : cases) {
        Lifetime read;
        ASSERT_TRUE(reader.Read(c.clause, c.field, read)) << c.clause;
        EXPECT_EQ(read, c.expected) << c.clause << " for " << c.field;
    }
    Lifetime read;
    // An unknown reset or a missing clause must be refused, not taken as "kept by every reset".
    EXPECT_FALSE(reader.Read("Reset by: midnight", "a", read));
    EXPECT_FALSE(reader.Read("", "a", read));
}

// The statements of a field table that the resets contradict, one line each.
std::string Contradictions(const std::string& table, size_t fieldCount, const std::set<std::string>& bravery,
                           const std::set<std::string>& awakening) {
    // The header is read as text at run time, since its comments do not survive compilation.
    std::ifstream in(std::string(HI_SOURCE_DIR) + "/" + table);
    if (!in) return "\n  " + table + " is missing";
    const std::vector<StatedField> fields = ReadFieldTable(in);
    // Rows the pattern fails to match are skipped silently; comparing with the compiled field
    // count brings them to light.
    if (fields.size() != fieldCount) return "\n  " + table + ": " + std::to_string(fields.size()) + " fields read";
    const ClauseReader reader(fields);
    std::string wrong;
    for (const StatedField& f : fields) {
        Lifetime stated;
        if (!reader.Read(f.clause, f.name, stated)) {
            wrong += "\n  " + f.name + ": no lifetime in its group's comment (\"" + f.clause + "\")";
            continue;
        }
        // A new game rewrites whatever is not marked NotReset, so that flag comes from the table
        // row itself and not from a reset list.
        const Lifetime actual{bravery.contains(f.name), awakening.contains(f.name), !f.notReset};
        if (stated != actual) wrong += "\n  " + f.name + ": says " + Describe(stated) + ", is " + Describe(actual);
    }
    return wrong;
}

// Pointers to members of different types cannot be compared, so for a field that is not a bool the
// comparison is left out at compile time and the answer is false.
template <class T>
bool SameField(bool SaveSystem::*revived, T SaveSystem::*field) {
    if constexpr (std::is_same_v<T, bool>)
        return revived == field;
    else
        return false;
}

// The second record's fields the awakening revives: the arena bosses of the boss chain. A new
// game (Clear) rewrites them all; the bravery reset none.
std::set<std::string> RevivedByTheAwakening() {
    std::set<std::string> names;
    for (const ChainBoss& boss : kBossChain) {
        // A boss without an arena flag has no field in the second record.
        if (!boss.arenaAlive) continue;
#define HI_NAME_REVIVED(type, name, newRecord) \
    if (SameField(boss.arenaAlive, &SaveSystem::name)) names.insert(#name);
        // Expands to one comparison per field of the record, which turns the boss's member pointer
        // back into the field's name.
        HI_UPDATES_DATA_FIELDS(HI_NAME_REVIVED)
#undef HI_NAME_REVIVED
    }
    return names;
}

TEST(LifetimeComments, EveryFieldSaysWhatTheResetsDo) {
    std::set<std::string> bravery, awakening;
    for (std::string_view name : BraveryResetFields().ResetFieldNames()) bravery.emplace(name);
    for (std::string_view name : AwakeningResetFields().ResetFieldNames()) awakening.emplace(name);
    const std::string wrong = Contradictions("core/player_data_fields.hpp", PlayerData::kFieldCount, bravery, awakening);
    EXPECT_TRUE(wrong.empty()) << "lifetime comments that the resets contradict:" << wrong;

    const std::set<std::string> revived = RevivedByTheAwakening();
    // A fixed count, so that a lookup finding too few names fails here by itself.
    EXPECT_EQ(revived.size(), 10u);
    // The bravery set is empty: a comment in the second record that claims a bravery reset counts
    // as wrong.
    const std::string wrongToo = Contradictions("core/updates_data_fields.hpp", UpdatesData::kFieldCount, {}, revived);
    EXPECT_TRUE(wrongToo.empty()) << "lifetime comments of the second record that the resets contradict:" << wrongToo;
}

}  // namespace
