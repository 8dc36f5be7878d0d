// The main player record through the persistence package: every field survives a restart in
// both modes, encrypted or not, and the record's line has its exact shape.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/player_data.hpp"
#include "core/player_data_vaultizer.hpp"
#include "engine/datetime.hpp"
#include "engine/log.hpp"
#include "persistence/vaultize.hpp"
#include "tests/engine/temp_dir.hpp"
#include "tests/persistence/launch.hpp"

namespace persistence::testing {
namespace {

// Gives every field a value that differs from its new-game value.
void SetOtherValues(PlayerData& record) {
    // Values are computed from a freshly reset record, so the result depends on a field's position
    // and default, not on what the passed record held.
    PlayerData model;
    model.Reset();
    int n = 0;
    for (const auto& f : PlayerData::Fields()) {
        // Counting starts at 1 before the first visit, so a step of n moves even the first field
        // off its default.
        ++n;
        std::visit(
            [&](auto ptr) {
                auto& v = record.*ptr;
                const auto& m = model.*ptr;
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>) {
                    v = !m;
                } else if constexpr (std::is_same_v<T, HugeNumber>) {
                    // Mantissa and exponent both depend on the position: field 5 gets 1.005 and
                    // exponent 15, so two swapped fields would be noticed.
                    v = HugeNumber::FromParts(1.0 + n / 1000.0, 3 * n);
                } else if constexpr (std::is_same_v<T, BoolArray>) {
                    v = m;
                    // Flipping entries 0, 2, 4 and so on leaves the odd ones at their defaults.
                    for (size_t i = 0; i < v.size(); i += 2) v[i] = !v[i];
                } else if constexpr (std::is_same_v<T, std::string>) {
                    // A non-ASCII letter, a quote and a line feed need correct encoding and
                    // escaping; a raw line feed would split the record's line in two.
                    v = m + "Ghost \u00e9\"\n";
                } else if constexpr (std::is_same_v<T, float>) {
                    // Most multiples of 0.1f are rounded in binary, so the exact comparison after
                    // loading needs a text form that gives back the same float.
                    v = m + 0.1f * static_cast<float>(n);
                } else if constexpr (std::is_same_v<T, double>) {
                    // The comparison counts as 0 or 1, so the large term reaches field 9 alone.
                    // Doubles of that size lie 128 apart, and the 0.009 vanishes in the sum.
                    v = m + 1e-3 * n + 638400000000000000.0 * (n == 9);
                } else {
                    v = m + n;
                }
            },
            f.pointer);
    }
}

// One row of the parameter table; the name ends up in the test's name, so it may hold letters,
// digits and underscores only.
struct Mode {
    const char* name;
    SerializationType type;
    bool encrypt;
};

class PlayerRecordRoundTrip : public ::testing::TestWithParam<Mode> {};

TEST_P(PlayerRecordRoundTrip, EveryFieldSurvivesARestart) {
    test::TempDir dir;
    auto files = std::make_shared<engine::DataFolder>(dir.path());
    VaultizerSettings settings;
    settings.serializationType = GetParam().type;
    settings.encryptData = GetParam().encrypt;
    settings.maxBatchCount = 1;

    // Declared outside the block, because the first launch is gone by the time the values are
    // compared.
    PlayerData expected;
    {
        Launch first(files, settings);
        SetOtherValues(*first.data);
        // These two are not in the Fields() table, so SetOtherValues leaves them alone. Group 0
        // sends the record to the Main file read at the end.
        RecordAccess::groupID(*first.data) = 0;
        RecordAccess::autoSync(*first.data) = false;
        auto save = first.vault->SaveScene(-1);
        if (GetParam().type == SerializationType::Sync) {
            EXPECT_TRUE(save.Done());
        } else {
            EXPECT_FALSE(save.Done());  // the worker writes while frames go on
        }
        ASSERT_TRUE(first.Finish(save));
        for (const auto& f : PlayerData::Fields())
            std::visit([&](auto ptr) { expected.*ptr = (*first.data).*ptr; }, f.pointer);
    }
    Launch second(files, settings);
    // The new-game value must be true here, or the false found after loading would prove nothing.
    ASSERT_TRUE(RecordAccess::autoSync(*second.data));
    ASSERT_TRUE(second.Load());
    int checked = 0;
    for (const auto& f : PlayerData::Fields()) {
        bool same = std::visit([&](auto ptr) { return expected.*ptr == (*second.data).*ptr; }, f.pointer);
        EXPECT_TRUE(same) << f.name;
        ++checked;
    }
    EXPECT_FALSE(RecordAccess::autoSync(*second.data));
    // The two extra fields are groupID and autoSync, which the table leaves out.
    EXPECT_EQ(checked + 2, static_cast<int>(PlayerDataVaultizer::kFieldCount));
    std::string raw = files->ReadAllText("SaveFile-0/no-group/Game/data/Main/components.vsave");
    // Works in both directions: plain files must contain the type name, and encrypted ones must
    // not.
    EXPECT_EQ(raw.find("PlayerDataVaultizer") == std::string::npos, GetParam().encrypt);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayerRecordRoundTrip,
                         ::testing::Values(Mode{"SyncPlain", SerializationType::Sync, false},
                                           Mode{"SyncEncrypted", SerializationType::Sync, true},
                                           Mode{"AsyncPlain", SerializationType::Async, false},
                                           Mode{"AsyncEncrypted", SerializationType::Async, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerRecordLine, HeaderKeyOrderAndNumberShapes) {
    test::TempDir dir;
    auto files = std::make_shared<engine::DataFolder>(dir.path());
    Launch game(files);
    game.data->coins = HugeNumber::FromParts(1.5, 42);
    game.data->SaveNow();
    std::string text = files->ReadAllText("SaveFile-0/no-group/Game/data/Main/components.vsave");
    // The first line belongs to the scene nodes, so the record starts just after the first line
    // feed.
    size_t second = text.find('\n') + 1;
    std::string line = text.substr(second);
    const std::string header = "{PlayerDataVaultizer, Assembly-Core, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null}";
    ASSERT_EQ(line.substr(0, header.size()), header);
    EXPECT_EQ(line.back(), '\n');
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    std::string json = line.substr(header.size());
    // Searching backwards from position 0 can match only at the very start, so the result is 0 or
    // npos.
    EXPECT_EQ(json.rfind("{\"Items\":[{\"VUID\":\"E0PlayerData\",\"GOVUID\":\"E0PlayerDataNode\",\"ad10k\":true,"
                         "\"ad1kk\":true,\"tutorialProgress\":0,",
                         0),
              0u);
    // The commas on both sides pin the neighbours as well: coins follows othersBoostLevel_05
    // directly.
    EXPECT_NE(json.find(",\"othersBoostLevel_05\":0,\"coins\":{\"mantissa\":1.5,\"exponent\":42},"), std::string::npos);
    EXPECT_NE(json.find(",\"coinsCollected\":{\"mantissa\":0,\"exponent\":0},"), std::string::npos);
    EXPECT_NE(json.find(",\"autoLevelDoubleClick1\":0,\"groupID\":0,\"autoSync\":true}]}\n"), std::string::npos);
    EXPECT_EQ(json.find(' '), std::string::npos);

    // Keys in record order, exactly the 636 fields after the two identities.
    auto items = nlohmann::ordered_json::parse(json)["Items"];
    ASSERT_EQ(items.size(), 1u);
    // ordered_json keeps the keys as they stand in the text; the default json type would sort them
    // and hide a wrong order.
    std::vector<std::string> keys;
    for (auto it = items[0].begin(); it != items[0].end(); ++it) keys.push_back(it.key());
    ASSERT_EQ(keys.size(), 2 + PlayerDataVaultizer::kFieldCount);
    for (size_t i = 0; i < PlayerData::Fields().size(); ++i) EXPECT_EQ(keys[2 + i], PlayerData::Fields()[i].name);
    EXPECT_EQ(keys[2 + PlayerData::kOpenFieldCount], "coins");

    // The second list holds the namespaces of the saved types; PlayerDataVaultizer has none, so it
    // is empty.
    EXPECT_EQ(files->ReadAllText("SaveFile-0/no-group/Game/data/Main/assemblies.vsave"),
              "{std.string, std, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null}{\"Items\":[\"Assembly-Core, "
              "Version=0.0.0.0, Culture=neutral, PublicKeyToken=null\"]}\n"
              "{std.string, std, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null}{\"Items\":[]}\n");
}

}  // namespace
}  // namespace persistence::testing
