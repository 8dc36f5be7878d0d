/*
 * Saves settings through one object and loads them through a second on the same temporary folder,
 * so that values are compared after a trip through the file. The other tests write the file by
 * hand before they build a Settings object. What the loader refuses is then checked through the
 * captured log and the files left in the folder.
 */
#include "engine/settings.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "tests/engine/temp_dir.hpp"

using engine::Settings;

namespace {
struct SettingsTest : ::testing::Test {
    test::TempDir dir;
    // Declared after `dir`, whose path it needs; members are destroyed in reverse order, so the
    // folder is deleted last.
    std::shared_ptr<engine::DataFolder> data = std::make_shared<engine::DataFolder>(dir.path());
};
}  // namespace

TEST_F(SettingsTest, KeepsIntsAndStringsAcrossASave) {
    {
        Settings settings(data);
        EXPECT_EQ(settings.GetInt("Next_Reward_Index", 7), 7);
        EXPECT_FALSE(settings.HasKey("Next_Reward_Index"));
        settings.SetInt("Next_Reward_Index", 3);
        // The lowest 32-bit int, written as a subtraction because 2147483648 by itself does not
        // fit an int.
        settings.SetInt("Souls", -2147483647 - 1);
        settings.SetString("Reward_Claim_Datetime", "2026-12-27T11:00:00.0000000Z");
        settings.SetString("Name", "ünïcode \"quoted\"");
        settings.SetInt("Gone", 1);
        settings.DeleteKey("Gone");
        ASSERT_TRUE(settings.Save());
    }
    Settings again(data);
    EXPECT_EQ(again.GetInt("Next_Reward_Index"), 3);
    EXPECT_EQ(again.GetInt("Souls"), -2147483647 - 1);
    EXPECT_EQ(again.GetString("Reward_Claim_Datetime"), "2026-12-27T11:00:00.0000000Z");
    EXPECT_EQ(again.GetString("Name"), "ünïcode \"quoted\"");
    EXPECT_FALSE(again.HasKey("Gone"));
    // One kind per key: reading the other kind gives the default.
    EXPECT_EQ(again.GetString("Souls", "none"), "none");
    EXPECT_EQ(again.GetInt("Name", 5), 5);
    again.SetString("Souls", "now a text");
    EXPECT_EQ(again.GetInt("Souls", 9), 9);
}

TEST_F(SettingsTest, ACorruptFileIsMovedAsideAndLogged) {
    data->WriteAllText(std::string(Settings::kFileName), "{\"Souls\": 3,");
    engine::LogCapture log;
    Settings settings(data);
    EXPECT_FALSE(settings.HasKey("Souls"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "settings.json.corrupt"));
    EXPECT_EQ(data->ReadAllText("settings.json.corrupt"), "{\"Souls\": 3,");
    settings.SetInt("Souls", 1);
    ASSERT_TRUE(settings.Save());
    // The save writes a new settings file and must leave the broken text that was set aside as it
    // was.
    EXPECT_EQ(data->ReadAllText("settings.json.corrupt"), "{\"Souls\": 3,");
}

TEST_F(SettingsTest, DropsEntriesOfTheWrongKindOnly) {
    data->WriteAllText(std::string(Settings::kFileName),
                       R"({"ok":1,"big":4294967296,"float":1.5,"flag":true,"list":[1],"name":"x"})");
    engine::LogCapture log;
    Settings settings(data);
    EXPECT_EQ(settings.GetInt("ok"), 1);
    EXPECT_EQ(settings.GetString("name"), "x");
    // 4294967296 is 2 to the 32nd and too big for a 32-bit int, so it goes the way of the values
    // of other kinds.
    for (const char* dropped : {"big", "float", "flag", "list"}) {
        EXPECT_FALSE(settings.HasKey(dropped)) << dropped;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, dropped)) << dropped;
    }
    EXPECT_FALSE(data->FileExists("settings.json.corrupt"));
}
