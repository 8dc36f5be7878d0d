// A headless run from crafted records through a bravery reset and an awakening: each reset,
// pressed through its button, leaves exactly the fields its list names changed, plus the
// currencies it pays and the save moment.
#include <gtest/gtest.h>

#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "progression/prestige_resets.hpp"
#include "tests/progression/progression_fixture.hpp"
#include "tests/progression/record_values.hpp"

namespace {

// A copy of both records' fields.
struct Records {
    PlayerData data;
    SaveSystem gameData;
};

class PrestigeRun : public ProgressionFixture {
protected:
    // Every field of the main record off its new-game value, the second record's arena bosses
    // beaten, saved, and the game launched again on those files.
    void CraftAndRelaunch(double lastBravery, double lastAwake) {
        Frames(2);
        MoveEveryFieldOffItsNewGameValue(data());
        data().lastBravery = HugeNumber(lastBravery);
        data().lastAwake = HugeNumber(lastAwake);
        DeveloperSwitch(true);  // no tutorial prompts
        for (bool* alive : {&gameData().saciIsAlive, &gameData().bagHeadIsAlive, &gameData().rulerIsAlive,
                            &gameData().kushisakeIsAlive, &gameData().drPlagueIsAlive, &gameData().alchemistIsAlive,
                            &gameData().oniIsAlive, &gameData().drekavacIsAlive, &gameData().krakenIsAlive,
                            &gameData().muleIsAlive})
            *alive = false;
        Restart();
        Frames(2);
        // The tap offer's quit work cleared the two offers' seconds before the quit save, and the
        // first frame ended the tap boost: off their new-game values again.
        data().isDoubleSanityTap = true;
        data().adTime = data().sanitySecAdCooldown = 30;
    }
    Records Snapshot() {
        Records r;
        PlayerData::ForEachField([&](std::string_view, auto ptr) { r.data.*ptr = data().*ptr; });
#define HI_COPY(type, name, newRecord) r.gameData.name = gameData().name;
        HI_UPDATES_DATA_FIELDS(HI_COPY)
#undef HI_COPY
        return r;
    }
    void Press(const std::string& button) { ASSERT_TRUE(node(button).GetComponent<engine::Button>()->Click()); }
};

std::set<std::string_view> Listed(const RecordRewrite& rewrite, std::initializer_list<std::string_view> more) {
    const auto names = rewrite.FieldNames();
    std::set<std::string_view> all(names.begin(), names.end());
    all.insert(more.begin(), more.end());
    return all;
}

}  // namespace

TEST_F(PrestigeRun, EachResetChangesExactlyItsFields) {
    CraftAndRelaunch(1e3, 1e3);
    game().ChangeTabs("bravery");
    Frames(1);
    Records before = Snapshot();
    Press("Prestige");
    Records after = Snapshot();
    auto changed = FieldsThatDiffer(before.data, after.data);
    changed.erase("OfflineTime");  // the save moment, stamped when the reset saves
    EXPECT_EQ(changed, Listed(BraveryResetFields(), {"gems", "lastBravery"}));
    EXPECT_TRUE(SecondRecordFieldsThatDiffer(before.gameData, after.gameData).empty());
    EXPECT_EQ(after.data.lastBravery, before.data.coins);

    CraftAndRelaunch(0, 1);
    game().ChangeTabs("awakening");
    Frames(1);
    before = Snapshot();
    Press("Awakening");
    after = Snapshot();
    changed = FieldsThatDiffer(before.data, after.data);
    changed.erase("OfflineTime");
    auto expected = Listed(AwakeningResetFields(), {"shadows", "lastAwake", "awakeningAmount"});
    expected.erase("offlineProgressCheck");  // true in every record a launch restores, and set true again
    EXPECT_EQ(changed, expected);
    EXPECT_EQ(SecondRecordFieldsThatDiffer(before.gameData, after.gameData),
              (std::set<std::string_view>{"saciIsAlive", "bagHeadIsAlive", "rulerIsAlive", "kushisakeIsAlive",
                                          "drPlagueIsAlive", "alchemistIsAlive", "oniIsAlive", "drekavacIsAlive",
                                          "krakenIsAlive", "muleIsAlive"}));
    EXPECT_EQ(after.data.gems, before.data.gems);
    EXPECT_EQ(progress().gameLevel, 1);

    // Both records reach their files: a relaunch finds the awakened game.
    Restart();
    Frames(1);
    EXPECT_EQ(data().awakeningAmount, after.data.awakeningAmount);
    EXPECT_TRUE(gameData().muleIsAlive);
}
