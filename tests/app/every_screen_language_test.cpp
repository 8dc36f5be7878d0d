// Every screen of the screen table, opened headless in each language, shows only that language:
// every word on it is a word of that language's tables (so the other language's words and texts
// written in code are caught, and a proper name passes only where the language's tables use it),
// no key stands in for a text, and no text was asked for that the tables lack. The walk reads
// the table, so every screen that a builder adds is covered.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/player_data.hpp"
#include "core/screen_table.hpp"
#include "progression/automator_manager.hpp"
#include "core/settings_manager.hpp"
#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "engine/settings.hpp"
#include "engine/widgets.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

namespace fs = std::filesystem;

// A language's tables as they are on disk: key to text.
std::map<std::string, std::string> Table(const std::string& language) {
    std::map<std::string, std::string> table;
    for (const auto& file : fs::directory_iterator(fs::path(HI_SOURCE_DIR) / "assets" / "lang" / language)) {
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            const size_t eq = line.find('=');
            if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
            table[line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return table;
}

// The words of a text: runs of Latin letters (accented ones too), lower-cased, at least three
// letters long, outside rich-text tags; a run that follows a digit is a number's suffix ("1.50M",
// "2x") and no word. "\n" in a table's text is a line break.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    size_t letters = 0;
    bool afterDigit = false, inTag = false;
    auto end = [&] {
        if (letters >= 3 && !afterDigit) words.push_back(word);
        word.clear();
        letters = 0;
    };
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (inTag) {
            inTag = c != '>';
            ++i;
            continue;
        }
        if (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            end();
            afterDigit = false;
            i += 2;
            continue;
        }
        if (std::isalpha(c)) {
            if (letters == 0) afterDigit = i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1]));
            word += static_cast<char>(std::tolower(c));
            ++letters;
            ++i;
            continue;
        }
        // Two-byte UTF-8 letters of Latin-1 and Latin Extended-A (U+00C0 to U+017F, but × and ÷).
        if ((c == 0xC3 || c == 0xC4 || c == 0xC5) && i + 1 < text.size()) {
            const unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            if (cp >= 0xC0 && cp != 0xD7 && cp != 0xF7) {
                const unsigned lower = cp >= 0xC0 && cp <= 0xDE ? cp + 0x20 : cp;
                word += static_cast<char>(0xC0 | (lower >> 6));
                word += static_cast<char>(0x80 | (lower & 0x3F));
                if (letters == 0) afterDigit = i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1]));
                ++letters;
                i += 2;
                continue;
            }
        }
        end();
        afterDigit = std::isdigit(c) != 0;
        inTag = c == '<';
        ++i;
    }
    end();
    return words;
}

// A separator between digits that the language does not write: in Portuguese a point groups
// thousands ("1.000") and a comma marks decimals ("12,50%"); in English the other way round.
// Empty when the text has none.
std::string ForeignSeparator(const std::string& text, const std::string& language) {
    const char foreign = language == "Portuguese" ? '.' : ',';
    auto digit = [&](size_t i) { return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); };
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] != foreign || !digit(i - 1) || !digit(i + 1)) continue;
        size_t begin = i - 1, end = i + 1;
        while (begin > 0 && digit(begin - 1)) --begin;
        while (digit(end)) ++end;
        if (end - i - 1 != 3) return text.substr(begin, end - begin);
    }
    return {};
}

std::set<std::string> Vocabulary(const std::map<std::string, std::string>& table) {
    std::set<std::string> words;
    for (const auto& [key, text] : table)
        for (std::string& w : Words(text)) words.insert(std::move(w));
    return words;
}

class EveryScreenLanguage : public GameFixture {
protected:
    // The Friend's name is the player's own word, in any language.
    static constexpr const char* kName = "Nyx";

    void SetUp() override {
        GameFixture::SetUp();
        data().friendName = kName;
    }

    // Opens every screen of the table in turn and checks what each shows.
    void WalkScreens(const std::string& language, const std::string& state) {
        ASSERT_EQ(scene().Get<engine::Localization>().LanguageName(), language);
        const auto table = Table(language);
        const auto own = Vocabulary(table);
        const std::string other = language == "English" ? "Portuguese" : "English";
        const auto foreign = Vocabulary(Table(other));
        engine::LogCapture log;
        std::vector<std::string> ids;
        for (const ScreenRow& row : scene().Get<ScreenTable>().rows()) ids.push_back(row.id);
        std::set<std::string> seen;  // a label that stays over several screens is told once
        ASSERT_GE(ids.size(), 10u) << "the table holds the game's screens";
        for (const std::string& id : ids) {
            game().ChangeTabs(id);
            Seconds(0.5);  // the screen grown in, its texts written
            for (const engine::Node* root : scene().roots())
                root->Visit(false, [&](const engine::Node& n) {
                    const auto* label = n.GetComponent<engine::Label>();
                    if (label && seen.insert(n.Path() + "\n" + label->text).second)
                        CheckLabel(n, table, own, foreign, state + ", " + language + ", screen '" + id + "'", other);
                    return true;
                });
        }
        for (const engine::LogLine& line : log.lines())
            if (line.text.find("localisation: no text for") != std::string::npos)
                ADD_FAILURE() << state << ", " << language << ": " << line.text;
        game().ChangeTabs("main");
    }

    static void CheckLabel(const engine::Node& n, const std::map<std::string, std::string>& table,
                           const std::set<std::string>& own, const std::set<std::string>& foreign,
                           const std::string& context, const std::string& other) {
        const auto* label = n.GetComponent<engine::Label>();
        if (!label || label->text.empty()) return;
        const std::string where = context + ", " + n.Path() + ": \"" + label->text + "\"";
        const std::string language = other == "English" ? "Portuguese" : "English";
        if (const std::string number = ForeignSeparator(label->text, language); !number.empty())
            ADD_FAILURE() << "a number written with another language's decimal separator ('" << number << "'): " << where;
        const auto it = table.find(label->text);
        if (it != table.end() && it->second != label->text) ADD_FAILURE() << "a key shown as text: " << where;
        std::string strangers;
        bool otherLanguage = false;
        for (const std::string& w : Words(label->text)) {
            if (own.count(w) || w == "nyx") continue;
            strangers += " '" + w + "'";
            otherLanguage = otherLanguage || foreign.count(w);
        }
        if (!strangers.empty())
            ADD_FAILURE() << "words of no table of this language" << (otherLanguage ? " (" + other + " ones among them)" : "")
                          << ":" << strangers << " in " << where;
    }

    // A player far into the game: every Dreadling but the Friend beaten, sanity to spare.
    void LateGame() {
        FriendAtRest();
        PlayerData& d = data();
        d.coins = d.coinsCollected = HugeNumber(1e40);
        d.gems = HugeNumber(5e6);
        d.shadows = HugeNumber(1234);
        d.souls = HugeNumber(500);
        d.autoLevel1 = 3;
        d.autoLevel2 = AutomatorManager::kMaxLevel;
        d.longFingerisAlive = d.scarecrowAlive = d.witchIsAlive = d.draculaIsAlive = false;
        d.achievLongFingers = d.achievScarecrow = d.achievMorgana = d.achievDracula = 1;
        d.dialogueFinished = false;
        Frames(2);
    }

    void ChooseLanguageInSettings(const std::string& language) {
        game().ChangeTabs("config");
        Seconds(1);
        Tap("ChangeLanguage(" + language + ")");
    }
};

}  // namespace

TEST(EveryScreenWords, TheTokenizerKeepsWordsAndDropsTagsSuffixesAndShortRuns) {
    EXPECT_EQ(Words("<color=#B22DD6>Você</color> tem 1.50M de Sanidade, 3x"),
              (std::vector<std::string>{"você", "tem", "sanidade"}));
    EXPECT_EQ(Words("ÉPICO\\nCoração"), (std::vector<std::string>{"épico", "coração"}));
}

TEST(EveryScreenWords, ASeparatorIsForeignUnlessItGroupsThousands) {
    EXPECT_EQ(ForeignSeparator("+12.50% de chance", "Portuguese"), "12.50");
    EXPECT_EQ(ForeignSeparator("Toque 1.000 vezes, 1,50M", "Portuguese"), "");
    EXPECT_EQ(ForeignSeparator("Tap 1,000 times. 1.50M", "English"), "");
    EXPECT_EQ(ForeignSeparator("\u00d71,5 per tap", "English"), "1,5");
}

TEST_F(EveryScreenLanguage, EveryScreenShowsOnlyItsLanguageAfterALaunchAndAfterASwitch) {
    WalkScreens("English", "a new game");
    ChooseLanguageInSettings("Portuguese");
    WalkScreens("Portuguese", "a new game, switched in the settings");

    // The saved language is the one a relaunch builds its texts in.
    Restart();
    Frames(2);
    WalkScreens("Portuguese", "a new game, relaunched");
    LateGame();
    WalkScreens("Portuguese", "late in the game");
    ChooseLanguageInSettings("English");
    WalkScreens("English", "late in the game, switched in the settings");
}
