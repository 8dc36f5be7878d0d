// The arena's texts: every key in both languages, none taken from another area.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "arena/arena_item_catalogue.hpp"
#include "arena/boss_trophies.hpp"
#include "arena/bosses_level_up.hpp"
#include "engine/localization.hpp"
#include "tests/lang_table.hpp"

namespace {

namespace fs = std::filesystem;
// Built from the source folder given at compile time, so the tests read the project's own tables
// whatever directory they run from.
const fs::path kLang = fs::path(HI_SOURCE_DIR) / "assets" / "lang";

TEST(ArenaTexts, EveryKeyInBothLanguagesAndInNoOtherArea) {
    const auto english = LangTable(kLang / "English" / "arena.txt");
    const auto portuguese = LangTable(kLang / "Portuguese" / "arena.txt");
    // An empty table would let the loops below pass without checking anything.
    ASSERT_FALSE(english.empty());
    for (const auto& [key, text] : english) {
        EXPECT_FALSE(text.empty()) << key;
        // The count comes first because at() throws on a missing key. This way a gap is reported
        // by name and the loop goes on.
        EXPECT_TRUE(portuguese.count(key) && !portuguese.at(key).empty()) << "no Portuguese for " << key;
    }
    for (const auto& [key, text] : portuguese) EXPECT_TRUE(english.count(key)) << "no English for " << key;

    // The English keys serve for both languages, since the loops above hold the two key sets
    // equal. The arena's own file is skipped, as it would clash with itself.
    for (const char* language : {"English", "Portuguese"}) {
        for (const auto& file : fs::directory_iterator(kLang / language)) {
            if (file.path().filename() == "arena.txt") continue;
            for (const auto& [key, text] : LangTable(file.path()))
                EXPECT_FALSE(english.count(key)) << key << " is also in " << file.path();
        }
    }
}

// The tables' names and texts may live in another area's file, but each has its text.
TEST(ArenaTexts, EveryNameTheTablesShowIsTranslated) {
    for (const char* language : {"English", "Portuguese"}) {
        // Loaded anew for each language, so a gap in one is reported under its own name.
        engine::Localization tr(kLang, language);
        auto has = [&](std::string_view key) { EXPECT_FALSE(tr.Text(key).empty()) << language << ": " << key; };
        for (const auto& item : arena::ArenaItems()) {
            has(item.nameKey);
            has(item.textKey);
        }
        for (const auto& monster : arena::ArenaMonsters()) has(monster.nameKey);
        for (const auto& trophy : arena::Trophies()) has(trophy.nameKey);
    }
}

}  // namespace
