/*
 * Holds the table of PlayerData fields against a written list of the saved record's keys, position
 * by position, so a field that is moved, renamed or retyped is reported by name. The list is
 * parsed from a data file, while a table entry's kind follows from the member pointer type it
 * holds. Lookup by name is tested separately.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/player_data.hpp"

namespace {

struct Key {
    std::string kind, name;
};

// The saved record's keys as written down in the data file: "kind: name name ...".
std::vector<Key> SavedOrder() {
    std::ifstream in(std::string(HI_SOURCE_DIR) + "/tests/core/data/player_record_order.txt");
    std::vector<Key> keys;
    std::string line, word, kind;
    while (std::getline(in, line)) {
        if (line.starts_with("#")) continue;
        std::istringstream words(line);
        // kind outlives the line, so a heading holds until the next word ending in a colon: "int:
        // a b" followed by a line "c" gives three int keys.
        while (words >> word) {
            if (word.ends_with(":")) kind = word.substr(0, word.size() - 1);
            else keys.push_back({kind, word});
        }
    }
    return keys;
}

const char* KindOf(const PlayerData::FieldPointer& p) {
    // Indexed by the variant's alternative, so the names must keep the order in which FieldPointer
    // lists its types.
    static const char* names[] = {"bool", "int", "float", "double", "HugeNumber", "bool[]", "string"};
    return names[p.index()];
}

}  // namespace

TEST(PlayerDataFields, MatchTheSavedRecordInOrderAndKind) {
    const std::vector<Key> saved = SavedOrder();
    ASSERT_EQ(saved.size(), 636u);
    const auto& fields = PlayerData::Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].name, saved[i].name) << "position " << i + 1;
        EXPECT_EQ(KindOf(fields[i].pointer), saved[i].kind) << saved[i].name;
    }
    // The last two keys belong to the persistent base, not to the table.
    EXPECT_EQ(saved[634].name, "groupID");
    EXPECT_EQ(saved[635].name, "autoSync");
    EXPECT_EQ(fields[PlayerData::kOpenFieldCount - 1].name, "othersBoostLevel_05");
    EXPECT_EQ(fields[PlayerData::kOpenFieldCount].name, "coins");
}

TEST(PlayerDataFields, FindByName) {
    const PlayerData::Field* coins = PlayerData::FindField("coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(std::get<HugeNumber PlayerData::*>(coins->pointer), &PlayerData::coins);
    EXPECT_EQ(PlayerData::FindField("Coins"), nullptr);
    EXPECT_EQ(PlayerData::FindField("groupID"), nullptr);
}
