// The developer keys (only with the developer switch on) and the back key's way home.
#include <gtest/gtest.h>

#include "core/dev_manager.hpp"
#include "core/developer_switch.hpp"
#include "core/music_manager.hpp"
#include "engine/settings.hpp"
#include "tests/app/game_fixture.hpp"

namespace {
using K = engine::Key;

// These tests press simulated keys in the running game and read the two records afterwards, so an
// effect counts only once a frame has handled the key.
class DevKeys : public GameFixture {
protected:
    // Writes only the setting. The record's isDev is a copy made during a frame, so most tests run
    // a frame after this before they press anything.
    void SwitchOn() { scene().Get<engine::Settings>().SetInt(kDeveloperSwitchKey, 1); }
    DevManager& dev() { return *scene().FindObjectOfType<DevManager>(); }
    // Keys down together for n frames, then up.
    void Hold(std::initializer_list<K> keys, int frames) {
        // Every key goes down before the first frame runs, so a combination is seen whole and not
        // as single keys one after another.
        for (K k : keys) scene().input.KeyDown(k);
        Frames(frames);
        for (K k : keys) scene().input.KeyUp(k);
        // One frame with the keys up lets the release register, so a later Hold of the same key
        // begins as a new press.
        Frames(1);
    }
};

TEST_F(DevKeys, WithTheSwitchOffNoKeyDoesAnythingAndTheRecordsCopiesReadFalse) {
    data().isDev = true;  // as a loaded save may hold
    data().infiniteDamage = true;
    const HugeNumber souls = data().souls;
    // With the switch on, Q would add coins, Alpha1 would clear longFingerisAlive, Keypad6 would
    // overwrite the coins, P would add souls, Keypad7 would add blood points and Keypad9 would
    // zero the friend's health. The checks below look at each of these.
    Hold({K::Q, K::Alpha1, K::Keypad6, K::P, K::Keypad7, K::Z, K::Keypad9}, 5);
    // Both flags were set to true by hand above. They read false here because the frame copies the
    // settings over whatever the record held.
    EXPECT_FALSE(data().isDev);
    EXPECT_FALSE(data().infiniteDamage);
    EXPECT_EQ(data().coins, HugeNumber(0));
    EXPECT_TRUE(data().longFingerisAlive);
    EXPECT_EQ(data().souls, souls);
    EXPECT_EQ(gameData().bloodPoints, HugeNumber(0));
    EXPECT_EQ(data().friendHealth, 4e14f);
}

TEST_F(DevKeys, TheSwitchesAreCopiedIntoTheRecordEveryFrame) {
    SwitchOn();
    // Infinite damage has a setting of its own beside the developer switch, and this test turns on
    // both.
    scene().Get<engine::Settings>().SetInt(kInfiniteDamageKey, 1);
    Frames(1);
    EXPECT_TRUE(data().isDev);
    EXPECT_TRUE(data().infiniteDamage);
}

TEST_F(DevKeys, PressedKeysKillTheirBossOnceAndHeldKeysRepeatEveryFrame) {
    SwitchOn();
    // Pairing each key with a pointer to the flag it clears lets one loop check all the bosses.
    const std::pair<K, bool PlayerData::*> kills[] = {
        {K::Alpha1, &PlayerData::longFingerisAlive}, {K::Alpha2, &PlayerData::scarecrowAlive},
        {K::Alpha3, &PlayerData::witchIsAlive},      {K::Alpha4, &PlayerData::draculaIsAlive},
        {K::Alpha5, &PlayerData::edwardWoodsIsAlive}, {K::Alpha6, &PlayerData::fateIsAlive},
        {K::Alpha7, &PlayerData::sabrinaIsAlive},    {K::Alpha8, &PlayerData::meowIsAlive},
        {K::Alpha9, &PlayerData::hydraIsAlive},      {K::Keypad0, &PlayerData::hellknightIsAlive},
        {K::Keypad1, &PlayerData::silenceIsAlive},   {K::Keypad2, &PlayerData::reflexIsAlive},
    };
    for (auto [key, alive] : kills) {
        scene().input.KeyDown(key);
        Frames(1);
        EXPECT_FALSE(data().*alive);
        // Reviving the boss while the key is still down tells a press from a hold: an effect that
        // ran on held keys would clear the flag again within the next three frames.
        data().*alive = true;
        Frames(3);  // still held: pressed once only
        EXPECT_TRUE(data().*alive);
        scene().input.KeyUp(key);
        Frames(1);
    }
}

TEST_F(DevKeys, HeldKeysAddTheirAmountsPerFrame) {
    SwitchOn();
    Frames(1);
    struct Case {
        std::vector<K> keys;
        double perFrame;
    };
    const Case cases[] = {
        {{K::Q}, 1e15},          {{K::Q, K::I}, 1e15 + 1e19}, {{K::S, K::I}, 1e22},
        {{K::N, K::O}, 1e30},  {{K::D, K::C}, 1e33},        {{K::U, K::D}, 1e35},
        {{K::D, K::G}, 1e37},  {{K::D, K::H}, 1e46},        {{K::D, K::J}, 1e53},
        {{K::D, K::K}, 1e140}, {{K::M}, 1e6},                 {{K::B}, 1e9},
        {{K::T}, 1e12},          {{K::Keypad8}, 1e4},
    };
    for (const Case& c : cases) {
        // Both totals start from zero for each case, or the 1e140 of one case would swamp the 1e6
        // of the next.
        data().coins = 0;
        data().coinsCollected = 0;
        for (K k : c.keys) scene().input.KeyDown(k);
        Frames(60);
        for (K k : c.keys) scene().input.KeyUp(k);
        Frames(1);
        // Checking the ratio to the expected sum gives one relative tolerance for amounts from 1e4
        // to 1e140. For Q alone the sum is 60 * 1e15 = 6e16, and sixty additions may round a
        // little.
        EXPECT_NEAR(data().coins.ToDouble() / (60 * c.perFrame), 1, 1e-9) << c.perFrame;
        EXPECT_NEAR(data().coinsCollected.ToDouble() / (60 * c.perFrame), 1, 1e-9) << c.perFrame;
    }
}

TEST_F(DevKeys, OtherCurrenciesAndTheFriendsHealth) {
    SwitchOn();
    Frames(1);
    const HugeNumber souls = data().souls, fear = data().fear, dark = data().darkSanity;
    Hold({K::S, K::P}, 2);  // S and P also hold P: ten souls a frame as well
    EXPECT_EQ(data().souls, souls + HugeNumber(20));
    EXPECT_NEAR(data().coins.ToDouble(), 2e25, 1e12);
    Hold({K::Z}, 3);
    // 100000000376832 is the float nearest to 1e14. The key adds the float's value, so an exact
    // comparison with three times 1e14 would not match.
    EXPECT_EQ(data().darkSanity, dark + HugeNumber(3 * 100000000376832.0));
    Hold({K::Alpha0}, 1);
    EXPECT_NEAR(data().fear.ToDouble(), (fear + HugeNumber(1e20)).ToDouble(), 1e6);
    Hold({K::Keypad7}, 2);
    EXPECT_EQ(gameData().bloodPoints, HugeNumber(2e6));
    EXPECT_EQ(gameData().arenaPoints, HugeNumber(2e6));
    Hold({K::Keypad9}, 1);
    EXPECT_EQ(data().friendHealth, 0);
}

TEST_F(DevKeys, KeypadSixSetsSanityBeforeTheOtherKeysAdd) {
    SwitchOn();
    dev().sanityPoints = 5e20;
    Frames(1);
    scene().input.KeyDown(K::Keypad6);
    scene().input.KeyDown(K::Q);
    // Both keys act in the same frame. If Q added first, Keypad6 would overwrite its 1e15 and
    // leave 5e20 alone.
    Frames(1);
    EXPECT_EQ(data().coins, HugeNumber(5e20) + HugeNumber(1e15));
    EXPECT_EQ(data().coinsCollected, HugeNumber(5e20) + HugeNumber(1e15));
}

TEST_F(DevKeys, LeftAltStopsTheMusic) {
    SwitchOn();
    MusicManager::PlaySound("mainTheme01");
    ASSERT_TRUE(MusicManager::audioSource->isPlaying());
    scene().input.KeyDown(K::LeftAlt);
    Frames(1);
    EXPECT_FALSE(MusicManager::audioSource->isPlaying());
}

using BackKey = GameFixture;

TEST_F(BackKey, ReturnsToTheMainScreenFromItsNineScreensOnly) {
    struct Case {
        const char* id;
        const char* canvas;
        // Whether the main screen shows after the key. It is true for main as well, because the
        // player is already there.
        bool goesHome;
    };
    const Case cases[] = {
        {"upgrade", "upgradeGroup", true},         {"achievement", "achievementGroup", true},
        {"awakening", "awakeningGroup", true},     {"under", "underworldGroup", true},
        {"boss", "bossScreenGroup", true},         {"diary", "diaryGroup", true},
        {"prime", "primeGroup", true},             {"monster", "monsterShopGroup", true},
        {"bravery", "bravery", true},              {"config", "questGroup", false},
        {"events", "eventsGroup", false},          {"auto", "autoGroup", false},
        {"main", "mainMenuGroup", true},
    };
    FriendAtRest();  // the Friend's panel, open over a screen, would take the key first
    for (const Case& c : cases) {
        game().ChangeTabs(c.id);
        Frames(1);
        ASSERT_TRUE(shown(c.canvas)) << c.id;
        // Read after the screen has opened, so that a difference can come only from the back key.
        const int changes = data().screenChangeAmount;
        Key(engine::Key::Escape);
        EXPECT_EQ(shown("mainMenuGroup"), c.goesHome) << c.id;
        // A screen that goes home must hide its own canvas. Main is the exception, since its
        // canvas is the one that stays.
        EXPECT_EQ(shown(c.canvas), !c.goesHome || std::string(c.id) == "main") << c.id;
        if (std::string(c.id) == "main") {
            EXPECT_EQ(data().screenChangeAmount, changes) << "no switch on the main screen";
        }
        // The screens that ignore the key are still open at this point, so each case is brought
        // back to main before the next.
        game().ChangeTabs("main");
    }
}

}  // namespace
