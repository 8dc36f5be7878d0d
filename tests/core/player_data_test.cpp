/*
 * Exercises the player record's reset, load and save, with PlayerData::Fields() as the way to
 * reach every field without naming it. Two helpers visit a field's member pointer: one writes a
 * changed value according to its type, the other compares that field in two records. The reset
 * tests work on bare records. The load tests put the record on a scene node, and the save test
 * adds a clock for the save moment and a folder that a second scene opens as the next launch.
 */
#include "core/player_data.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/datetime.hpp"
#include "persistence/vaultize.hpp"
#include "tests/engine/temp_dir.hpp"

namespace {

// Sets every field of record to a value that differs from the one in model.
void SetOtherValues(PlayerData& record, const PlayerData& model) {
    for (const auto& f : PlayerData::Fields()) {
        std::visit(
            [&](auto ptr) {
                auto& v = record.*ptr;
                const auto& m = model.*ptr;
                using T = std::decay_t<decltype(v)>;
                // bool needs a branch of its own, since m + 7 turned back into a bool would be
                // true whatever m held. A HugeNumber becomes 7, or 8 where the model already has
                // 7, and a bool array grows by one, so its length alone tells it apart. int, float
                // and double fall through to the last branch.
                if constexpr (std::is_same_v<T, bool>) v = !m;
                else if constexpr (std::is_same_v<T, HugeNumber>) v = HugeNumber(m == HugeNumber(7.0) ? 8.0 : 7.0);
                else if constexpr (std::is_same_v<T, BoolArray>) v = BoolArray(m.size() + 1, true);
                else if constexpr (std::is_same_v<T, std::string>) v = m + "x";
                else v = m + 7;
            },
            f.pointer);
    }
}

bool SameValue(const PlayerData& a, const PlayerData& b, const PlayerData::FieldPointer& p) {
    return std::visit([&](auto ptr) { return a.*ptr == b.*ptr; }, p);
}

}  // namespace

TEST(PlayerData, ResetRewritesEveryFieldButTheElevenANewGameKeeps) {
    PlayerData fresh;
    fresh.Reset();
    PlayerData played;
    // Marks the record before the second Reset, so what Reset writes can be told from what it
    // leaves: coins goes from 0 to 7 and back to 0, while clickCount keeps its mark.
    SetOtherValues(played, fresh);
    played.Reset();

    const std::set<std::string_view> kept = {"OfflineTime", "gemsToGet",   "clickCount",         "clickCount2",
                                             "clickCount3", "clickCount4", "clickCount5",        "clickUpgrade1Power",
                                             "sanitySec",   "sanityTap",   "rewardSouls"};
    for (const auto& f : PlayerData::Fields())
        EXPECT_EQ(SameValue(played, fresh, f.pointer), !kept.contains(f.name)) << f.name;
}

TEST(PlayerData, NewGameValues) {
    PlayerData d;
    // Longer than the 14 entries of a new game and all true, so Reset has to restore the length as
    // well as the values. The second Reset must change nothing more.
    d.monsterUpgrades = BoolArray(20, true);
    d.Reset();
    d.Reset();
    EXPECT_EQ(d.souls, HugeNumber(1.0));
    EXPECT_EQ(d.coinsClickValue, HugeNumber(1.0));
    EXPECT_EQ(d.damageInFriend, HugeNumber(1.0));
    EXPECT_EQ(d.darkSanity, HugeNumber(0.01));
    EXPECT_EQ(d.fear, HugeNumber(0.01));
    EXPECT_EQ(d.coins, HugeNumber(0.0));
    EXPECT_EQ(d.questAnswered, BoolArray(5, false));
    EXPECT_EQ(d.monsterUpgrades, BoolArray(14, false));
    EXPECT_EQ(d.monsterUpgrades05, BoolArray(14, false));
    EXPECT_EQ(d.rewardIsChecked, BoolArray(3, false));
    EXPECT_TRUE(d.longFingerisAlive && d.scarecrowAlive && d.edwardWoodsIsAlive && d.friendIsAlive);
    EXPECT_EQ(d.lfMaxTime, 120.0f);
    EXPECT_EQ(d.draculaTimeLeft, 210.0f);
    EXPECT_EQ(d.friendTimeLeft, 60.0f);
    EXPECT_EQ(d.fateHealth, 5.075e9f);
    EXPECT_EQ(d.friendHealth, 4e14f);
    EXPECT_EQ(d.clickCount1Cost, HugeNumber(2000.0));
    EXPECT_EQ(d.leve101TimeLeft, 120.0f);
    EXPECT_FALSE(d.shieldIsOn);
    EXPECT_EQ(d.questDamage, 1.0);
    EXPECT_EQ(d.musicVol, 1.0f);
    EXPECT_TRUE(d.monsterUpgradeLevel05_isFirstTime);
    EXPECT_EQ(d.friendName, "");
}

TEST(PlayerData, LoadWithoutASavedRecordKeepsTheTitleScreenAndNoOfflineEarnings) {
    engine::Scene scene;
    PlayerData& data = scene.CreateNode("PlayerData").AddComponent<PlayerData>();
    data.Reset();
    data.startScreen = 2;
    data.coins = HugeNumber(5);
    // With no record to read, the coins in memory stay at 5, but startScreen still goes from 2
    // back to 0.
    data.Load();
    EXPECT_FALSE(data.offlineProgressCheck);
    EXPECT_EQ(data.startScreen, 0);
    EXPECT_EQ(data.coins, HugeNumber(5));
}

TEST(PlayerData, SaveThenLoadRestoresTheRecordAndItsSaveMoment) {
    const engine::DateTime moment = engine::DateTime::FromUnixSeconds(1'800'000'000);
    test::TempDir dir;
    auto files = std::make_shared<engine::DataFolder>(dir.path());
    engine::Scene scene;
    scene.Provide<engine::Clock>(std::make_shared<engine::FakeClock>(moment));
    scene.Provide(std::make_shared<persistence::Vaultize>(scene, persistence::VaultizerSettings{}, files));
    PlayerData& saved = scene.CreateNode("PlayerData").AddComponent<PlayerData>();
    saved.Reset();
    saved.coins = HugeNumber(123456.0);
    saved.friendName = "Ghost";
    saved.startScreen = 2;
    saved.monsterUpgrades[3] = true;
    saved.SaveNow();

    engine::Scene restarted;  // the next launch
    restarted.Provide(std::make_shared<persistence::Vaultize>(restarted, persistence::VaultizerSettings{}, files));
    PlayerData& loaded = restarted.CreateNode("PlayerData").AddComponent<PlayerData>();
    // No Reset comes first, so the expected values can only come from the folder both scenes
    // share.
    loaded.Load();
    EXPECT_TRUE(loaded.offlineProgressCheck);
    EXPECT_EQ(loaded.startScreen, 2);
    EXPECT_EQ(loaded.coins, HugeNumber(123456.0));
    EXPECT_EQ(loaded.friendName, "Ghost");
    EXPECT_TRUE(loaded.monsterUpgrades[3]);
    // The double keeps the packed moment to well within a millisecond.
    const auto back = engine::UnpackDateTimeFromDouble(loaded.OfflineTime);
    ASSERT_TRUE(back);
    // A double below 1 << 64 is at most 1024 away from the integer it was made from, and 1024
    // ticks of 100 ns are about a tenth of a millisecond.
    EXPECT_LT(std::abs((*back - moment).ticks()), engine::kTicksPerMillisecond);
}
