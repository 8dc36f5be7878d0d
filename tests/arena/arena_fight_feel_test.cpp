// How the arena's fights answer: the floating damage numbers, spread over columns; the low
// time and low health warnings; a new monster's entrance; the masters' own music.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "arena/arena_boss_fight.hpp"
#include "core/music_manager.hpp"
#include "core/notation.hpp"
#include "core/popup_text_manager.hpp"
#include "core/utilities.hpp"
#include "engine/tween.hpp"
#include "tests/arena/arena_fixture.hpp"

namespace {

// Every test starts on the arena's main page with one frame run. The run and the masters' fight
// are separate objects with their own layers for numbers, but their warnings go by the same tween
// ids.
class ArenaFightFeel : public ArenaFixture {
protected:
    ArenaManager& run() { return Get<ArenaManager>(); }
    ArenaBossFight& masters() { return Get<ArenaBossFight>(); }
    void SetUp() override {
        ArenaFixture::SetUp();
        FriendAtRest();
        game().ChangeTabs("arena");
        Frames(1);
    }
    // Calls the fight directly, so only Reflex has to be dead. Sanity and rank, which the button
    // asks for, stay as they are.
    void MasterFight() {
        data().reflexIsAlive = false;
        run().ChangeTabs("boss");
        masters().Fight(0);
        Frames(1);
    }
    // Picks out the layer's children that carry a PopupTextManager. The pointers hold only while
    // the numbers float, so the list is taken anew after time has passed.
    std::vector<engine::Node*> Numbers(engine::Node* layer) {
        std::vector<engine::Node*> out;
        for (engine::Node* n : layer->children())
            if (n->GetComponent<PopupTextManager>()) out.push_back(n);
        return out;
    }
    bool Playing(const char* id) { return scene().tweens().IsPlaying(id); }
};

TEST_F(ArenaFightFeel, EveryTapFloatsItsDamageAndQuickTapsSpreadOut) {
    Tap("Fight()");
    run().maxHealth = run().health = 1e30;  // the monster outlives the taps
    for (int i = 0; i < 3; ++i) Tap("Attack()");
    std::vector<engine::Node*> numbers = Numbers(run().sanityTarget);
    ASSERT_EQ(numbers.size(), 3u);
    // Built with the same formatting the numbers should use, so the check follows the shop's
    // damage and not a fixed string.
    const std::string shown = Utilities::Monospace(scene().Get<Notation>().Format(shop().DamageManager(), "F0"), true);
    for (engine::Node* n : numbers) EXPECT_EQ(n->GetComponent<PopupTextManager>()->text->text, shown);
    // Three taps on one spot: three columns, none over another.
    for (size_t a = 0; a < numbers.size(); ++a)
        for (size_t b = a + 1; b < numbers.size(); ++b)
            EXPECT_GE(std::fabs(numbers[a]->Center().x - numbers[b]->Center().x),
                      numbers[a]->rect.sizeDelta.x * numbers[a]->localScale.x);
    Seconds(2);  // each floats away and is gone
    EXPECT_TRUE(Numbers(run().sanityTarget).empty());

    MasterFight();
    Tap("Attack()");
    EXPECT_EQ(Numbers(masters().sanityTarget).size(), 1u);
}

TEST_F(ArenaFightFeel, TheWarningsPlayFromAQuarterLeftAndRestOtherwise) {
    Tap("Fight()");
    run().maxHealth = run().health = 1e30;
    struct Case {
        float timeShare;
        double healthShare;
        bool noTime, noHealth;
    };
    // A quarter itself already warns, while 0.26 of the health and half of the time do not. Each
    // warning is tried with the other value full, so neither can set off the other unseen.
    const Case kCases[] = {{1, 1, false, false}, {0.25f, 1, true, false}, {1, 0.25, false, true}, {0.5f, 0.26, false, false}};
    for (const Case& c : kCases) {
        // The frame takes its 1/60 second off before the check. Without the added sixtieth, the
        // share would be slightly under the quarter and the edge itself would go untested.
        run().currentTime = run().maxTime * c.timeShare + 1.0f / 60;  // what the next frame leaves
        run().health = run().maxHealth * HugeNumber(c.healthShare);
        Frames(1);
        EXPECT_EQ(Playing("noTime"), c.noTime) << c.timeShare;
        EXPECT_EQ(Playing("noHealth"), c.noHealth) << c.healthShare;
    }
    // The run and its reward are closed first, so a warning seen below belongs to the masters'
    // fight and not to the run.
    run().ReturnButton();
    run().CloseReward();

    MasterFight();
    masters().health = masters().maxHealth * HugeNumber(0.2);
    Frames(1);
    EXPECT_TRUE(Playing("noHealth"));
    EXPECT_FALSE(Playing("noTime"));
}

TEST_F(ArenaFightFeel, EachNewMonsterComesInWithItsEntrance) {
    Tap("Fight()");
    // Long enough for no entrance to be playing, so the one seen after the kill belongs to the
    // next monster.
    Seconds(1);
    EXPECT_FALSE(Playing("showBoss"));
    run().health = 0;
    Frames(1);
    EXPECT_TRUE(Playing("showBoss"));
    // Read after the frame, because the kill draws a new monster and current may have changed.
    engine::Node* monster = run().bosses[static_cast<size_t>(run().current)];
    EXPECT_FLOAT_EQ(monster->localScale.x, 1);
}

TEST_F(ArenaFightFeel, TheMastersFightToTheirOwnMusic) {
    using ::testing::Contains;
    MusicManager::PlaySound("stop");  // what played before the arena has ended
    Frames(2);
    EXPECT_EQ(MusicManager::audioSource->clip, MusicManager::Clip("arenamenu"));
    // Empties the log, so the theme found in it later was started by the masters' fight.
    audioLog.clear();
    MasterFight();  // the menu theme gives way at once
    Frames(1);
    EXPECT_EQ(MusicManager::audioSource->clip, MusicManager::Clip("arenaBossTheme"));
    EXPECT_THAT(PlayedOn(MusicManager::audioSource), Contains("arenaBossTheme"));
    masters().Close();
    // Checked without a frame in between: closing the fight has to silence the theme at once.
    EXPECT_FALSE(MusicManager::audioSource->isPlaying());
}

}  // namespace
