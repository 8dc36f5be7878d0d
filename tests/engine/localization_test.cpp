/*
 * Builds a small tree of language folders in a temporary directory and reads it back through
 * Localization. SetUp writes the tables before the test body runs, so a Localization object made
 * there finds them in place. The log capture is created first so that it also sees warnings given
 * while tables load.
 */
#include "engine/localization.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log.hpp"
#include "tests/engine/temp_dir.hpp"

using engine::Localization;

namespace {
struct LocalizationTest : ::testing::Test {
    test::TempDir dir;
    // The parent folders come first because a stream can't create them. Binary mode keeps the BOM
    // and CR bytes as given, and the temporary stream closes at the end of the statement, so the
    // file is complete on return.
    void Write(const std::string& relative, const std::string& text) {
        auto path = dir.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void SetUp() override {
        // The "tip" line shows that the key is trimmed while the value keeps its outer spaces, and
        // that a backslash followed by n turns into a line break.
        Write("English/a_core.txt", "\xEF\xBB\xBF# the main screen\nsanity=sanity\r\nyouWereAwayFor=You were away for\n\n"
                                    "  tip = Tap\\nthe screen \n");
        Write("English/b_bosses.txt", "health=Health\nnot a pair\n=no key\nempty=\nformula=a=b\n");
        Write("English/notes.md", "ignored=yes\n");
        Write("Portuguese/a_core.txt", "sanity=sanidade\n");
    }
};
}  // namespace

TEST_F(LocalizationTest, ReadsEveryTableOfTheLanguage) {
    engine::LogCapture log;
    Localization texts(dir.path());
    EXPECT_EQ(texts.LanguageName(), "English");
    EXPECT_EQ(texts.Text("sanity"), "sanity");  // BOM and CR removed
    EXPECT_EQ(texts.Text("youWereAwayFor"), "You were away for");
    EXPECT_EQ(texts.Text("tip"), " Tap\nthe screen ");
    EXPECT_EQ(texts.Text("health"), "Health");
    EXPECT_EQ(texts.Text("formula"), "a=b");
    EXPECT_EQ(texts.Text("empty"), "");
    EXPECT_EQ(texts.Text("ignored"), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "b_bosses.txt:2"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "b_bosses.txt:3"));
    EXPECT_EQ(texts.Text("nope"), "");
    EXPECT_EQ(texts.Text("nope"), "");
    int reports = 0;
    for (const auto& line : log.lines()) reports += line.text.find("'nope'") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(LocalizationTest, SwitchesOnlyToKnownLanguages) {
    engine::LogCapture quiet;
    Localization texts(dir.path(), "Portuguese");
    EXPECT_EQ(texts.Text("sanity"), "sanidade");
    EXPECT_EQ(texts.Languages(), (std::vector<std::string>{"English", "Portuguese"}));
    // "English/.." leads to a folder that exists, so testing for existence would not be enough to
    // refuse it.
    for (const char* bad : {"German", "../English", "", "English/.."}) EXPECT_FALSE(texts.SetLanguage(bad)) << bad;
    EXPECT_EQ(texts.LanguageName(), "Portuguese");
    EXPECT_TRUE(texts.SetLanguage("English"));
    EXPECT_EQ(texts.Text("sanity"), "sanity");
    EXPECT_EQ(texts.Text("health"), "Health");
}
