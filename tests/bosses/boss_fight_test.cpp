#include "bosses/boss_fight_manager.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bosses/hit_effects.hpp"
#include "core/notation.hpp"
#include "core/popup_text_manager.hpp"
#include "core/rate_manager.hpp"
#include "engine/math.hpp"
#include "progression/upgrade_manager.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

class BossFight : public GameFixture {
protected:
    // The Friend at rest, so that no dialogue changes the screen during a fight, and its panel
    // from the first start put away: a fight's clock waits while the panel covers the boss.
    void SetUp() override {
        GameFixture::SetUp();
        data().inTutorial = false;
        FriendAtRest();  // the fights' lesson among the rest: it would hold time still
    }
    BossFightManager& fights() { return *scene().FindObjectOfType<BossFightManager>(); }
    BossFightScene& fight(Boss b) { return fights().fights[static_cast<size_t>(b)]; }
    // Opens a fight as the boss screen's fight button does.
    void Open(Boss b) {
        fights().ReturnButton(std::string(Roster(b).key));
        Frames(1);
    }
    float& health(Boss b) { return data().*Roster(b).health; }
    float& timeLeft(Boss b) { return data().*Roster(b).timeLeft; }
};

}  // namespace

// Each boss's constants, written out: health, time, attack interval, regeneration and its lower
// bound, the souls of its death and the Friend's line after it.
TEST(BossRosterConstants, MatchTheFightTables) {
    struct Row {
        float health, time, interval, regen, regenFrom;
        int souls, step;
    };
    const Row rows[kBossCount] = {
        {1e4f, 120, 5, 500, 1e3f, 2, 28},          {1e5f, 160, 7, 5000, 1e3f, 4, 32},
        {5e5f, 200, 5, 2500, 1e3f, 5, 36},         {7.5e6f, 210, 5, 875000, 1e3f, 5, 39},
        {2.5e8f, 150, 7, 1.25e7f, 1e4f, 6, 42},    {5.075e9f, 60, 5, 2.5375e8f, 1e5f, 8, 45},
        {8.1e10f, 180, 5, 7.55e9f, 1e5f, 8, 48},   {3.5e11f, 180, 3, 1.75e10f, 1e5f, 9, 51},
        {8.85e12f, 120, 5, 4.425e10f, 1e5f, 11, 54}, {4.2e13f, 120, 5, 1.386e13f, 1e5f, 13, 57},
        {5e13f, 150, 15, 2.5e12f, 1e5f, 15, 62},   {2e14f, 150, 5, 1e13f, 1e5f, 16, 64},
        {4e14f, 60, 3, 2e13f, 1e5f, 100, 74},
    };
    for (const BossRow& b : kBosses) {
        const Row& r = rows[b.index()];
        SCOPED_TRACE(b.key);
        EXPECT_EQ(b.fullHealth, r.health);
        EXPECT_EQ(b.baseTime, r.time);
        EXPECT_EQ(b.attackInterval, r.interval);
        EXPECT_EQ(b.regenAmount, r.regen);
        EXPECT_EQ(b.regenFrom, r.regenFrom);
        EXPECT_EQ(b.souls, r.souls);
        EXPECT_EQ(b.companionStep, r.step);
    }
}

TEST(BossTimer, ShowsTheSecondsLeftPlusOne) {
    const std::pair<float, const char*> cases[] = {
        {119.2f, "02 : 00"}, {0.4f, "00 : 01"}, {60, "01 : 01"}, {59.5f, "01 : 00"}, {9.99f, "00 : 10"}, {0, "00 : 01"},
        {5999, "100 : 00"}, {-1.5f, "-1 : -1"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(BossFightManager::TimerText(seconds), text) << seconds;
}

TEST(BossBars, SmoothTowardsTheirTargetCriticallyDamped) {
    float velocity = 0;
    const float dt = 0.016f;
    EXPECT_NEAR(engine::SmoothDamp(0, 100, velocity, 10 * dt, dt), 1.72634f, 1e-4f);
    EXPECT_NEAR(velocity, 204.737f, 1e-2f);
    // Passing the target stops on it.
    velocity = 1e6f;
    EXPECT_EQ(engine::SmoothDamp(99, 100, velocity, 10 * dt, dt), 100);
    EXPECT_EQ(velocity, 0);
}

// A fight from opening to the payout: the timer, the attacks, the regeneration, the time-out
// and the death.
TEST_F(BossFight, LongfingersFromOpeningToHisDeath) {
    Open(Boss::Longfingers);
    EXPECT_TRUE(shown("bossGroup"));
    EXPECT_TRUE(shown("longFingersObj"));
    EXPECT_EQ(text("lfTimerText"), "02 : 00");
    Seconds(9.5);
    EXPECT_EQ(text("lfTimerText"), "01 : 51");

    // He attacks on his five seconds: the fury text shows, and after a second he heals.
    ASSERT_TRUE(FramesUntil([&] { return !shown("furyModeText"); }, 6));  // each attack turns the fury over
    ASSERT_TRUE(FramesUntil([&] { return shown("furyModeText"); }, 6));
    health(Boss::Longfingers) = 9000;  // the attack's regeneration comes a second later
    Seconds(1.1);
    EXPECT_EQ(health(Boss::Longfingers), 9500);
    EXPECT_EQ(data().lf_recoveredHealth, 500);

    // The time runs out: a fresh attempt, by the table.
    data().lf_catUpgradeLevel = 3;
    data().nightCoins = HugeNumber(50);
    timeLeft(Boss::Longfingers) = 0.01f;
    Frames(2);
    EXPECT_EQ(health(Boss::Longfingers), 1e4f);
    EXPECT_EQ(data().lf_catUpgradeLevel, 0);
    EXPECT_EQ(data().nightCoins, HugeNumber(0.0));
    EXPECT_EQ(data().lf_recoveredHealth, 0);
    EXPECT_NEAR(timeLeft(Boss::Longfingers), 120, 0.1f);

    // Health 0: the death plays for three seconds, then the payout, once.
    const HugeNumber souls = data().souls;
    health(Boss::Longfingers) = 0;
    Seconds(2.5);
    EXPECT_TRUE(data().longFingerisAlive);
    ASSERT_TRUE(FramesUntil([&] { return !data().longFingerisAlive; }, 1));
    EXPECT_EQ(data().souls, souls + HugeNumber(2));
    EXPECT_EQ(data().tutorialProgress, 28);
    EXPECT_FALSE(shown("bossFightsCanvas"));
    EXPECT_TRUE(screenCanvas("main")->activeInHierarchy());
    Seconds(1);
    EXPECT_EQ(data().souls, souls + HugeNumber(2));

    // The record was saved: a relaunch finds him dead.
    Restart();
    Frames(1);
    EXPECT_FALSE(data().longFingerisAlive);
}

TEST_F(BossFight, TimeOutResetsTheAttemptByTheTable) {
    data().timePerkLvl1 = 5;
    data().witchTimeBoostLevel = 2;
    scene().FindObjectOfType<UpgradeManager>()->TimeBoostOf(Boss::Witch).Power = 6;
    data().morgana_chainUpgradeLevel = 1;
    data().reflex_mirrorUpgradeLevel = 2;
    data().friend_madnessUpgradeLevel = 1;
    data().damageInFriend = HugeNumber(77);
    data().silenceIsAttacking = true;
    data().witchHealth = 3;
    data().morgana_damage = HugeNumber(9);
    for (Boss b : {Boss::Witch, Boss::Silence, Boss::Reflex, Boss::Friend}) timeLeft(b) = 0;
    Open(Boss::Scarecrow);  // the time-outs run for every boss, whichever fight is open

    EXPECT_EQ(data().witchMaxTime, 217);
    EXPECT_EQ(data().witchTimeLeft, 217);
    EXPECT_EQ(data().witchHealth, 500000);
    EXPECT_EQ(data().morgana_chainUpgradeLevel, 0);
    EXPECT_EQ(data().morgana_damage, HugeNumber(0.0));
    EXPECT_TRUE(data().witch_fstTime);
    EXPECT_EQ(data().reflex_mirrorUpgradeLevel, 2);  // Reflex keeps his items
    EXPECT_EQ(data().friend_madnessUpgradeLevel, 0);
    EXPECT_EQ(data().friendTimeLeft, 65);
    EXPECT_EQ(data().damageInFriend, HugeNumber(77));  // the Friend keeps its damage
    EXPECT_TRUE(data().silenceIsAttacking);            // the time skill outlasts the attempt
    EXPECT_EQ(data().silenceHits, 0);
    EXPECT_EQ(scene().time.timeScale, 1);
}

// The roster's quirks: Dracula's second face from half his health and his dropped attacks, and
// the Friend's time-out that asks for no talk again.
TEST_F(BossFight, QuirksActOnlyForTheirRows) {
    Open(Boss::Dracula);
    health(Boss::Dracula) = Roster(Boss::Dracula).fullHealth / 2;
    Frames(1);
    EXPECT_TRUE(fight(Boss::Dracula).anim->GetBool("Idle2"));
    health(Boss::Witch) = Roster(Boss::Witch).fullHealth / 2;
    Open(Boss::Witch);
    EXPECT_FALSE(fight(Boss::Witch).anim->GetBool("Idle2"));

    // Below the attack floor the gate refuses: Dracula lets the moment pass, Edward waits on.
    for (Boss b : {Boss::Dracula, Boss::Edward}) {
        SCOPED_TRACE(std::string(Roster(b).key));
        health(b) = kAttackHealthFloor / 2;
        fights().DisableAllBoss();  // every open fight steps the one attack timer
        Open(b);
        fights().attackCd = Roster(b).attackInterval;
        Frames(1);
        if (b == Boss::Dracula)
            EXPECT_LT(fights().attackCd, 1);
        else
            EXPECT_GT(fights().attackCd, Roster(b).attackInterval);
    }

    data().friend_fstTime = data().witch_fstTime = false;
    timeLeft(Boss::Friend) = timeLeft(Boss::Witch) = 0;
    Frames(1);
    EXPECT_FALSE(data().friend_fstTime);
    EXPECT_TRUE(data().witch_fstTime);
}

TEST_F(BossFight, RegenerationOnlyInsideItsBand) {
    struct Case {
        Boss boss;
        float health;
        int artifice;
        float after;  // health one second after the attack, before the clamp of the shop
    };
    const Case cases[] = {
        {Boss::Longfingers, 9800, 0, 10300}, {Boss::Longfingers, 10000, 0, 10000}, {Boss::Longfingers, 999, 0, 999},
        {Boss::Hydra, 1e12f, 0, 1e12f + 4.425e10f}, {Boss::Hydra, 1e12f, 8, 1e12f + 8.85e9f},
        {Boss::Hydra, 1e12f, 9, 1e12f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Roster(c.boss).key) + " " + std::to_string(c.health));
        health(c.boss) = c.health;
        data().hydra_artificeUpgradeLevel = c.artifice;
        fights().StartSequence(fights().Regen(Roster(c.boss)));
        Seconds(1.05);
        EXPECT_FLOAT_EQ(health(c.boss), c.after);
    }
    Seconds(1);
    // Each regeneration showed its full amount.
    int popups = 0;
    scene().ForEachNode([&](engine::Node& n) {
        if (n.name == "healthPopup") ++popups;
    });
    EXPECT_EQ(popups, 0) << "a popup outlives its second";
}

TEST_F(BossFight, RegenerationPopupShowsTheAmount) {
    fights().GenerateHealthRegenText(500);
    engine::Node* popup = fights().lfPopupSpawn->children().back();
    EXPECT_EQ(popup->GetComponentInChildren<engine::Label>(true)->text, "+500");
}

// Each death pays its row once, however long the canvas stays.
TEST_F(BossFight, PayoutsByTheTable) {
    struct Case {
        Boss boss;
        int souls, step;
        bool rateUs;
    };
    const Case cases[] = {{Boss::Witch, 5, 36, true}, {Boss::Dracula, 5, 39, false}, {Boss::Silence, 15, 62, false},
                          {Boss::Reflex, 16, 64, false}};
    engine::Node& rateBox = scene().FindObjectOfType<RateManager>(true)->rateBox->node();
    for (const Case& c : cases) {
        SCOPED_TRACE(Roster(c.boss).key);
        rateBox.SetActive(false);
        const HugeNumber souls = data().souls;
        Open(c.boss);
        health(c.boss) = -5;
        ASSERT_TRUE(FramesUntil([&] { return !(data().*Roster(c.boss).alive); }, 3));
        Seconds(3);
        EXPECT_EQ(data().souls, souls + HugeNumber(c.souls));
        EXPECT_EQ(data().tutorialProgress, c.step);
        // The rating prompt waits behind the boss's words and its souls (Reflex has neither popup).
        if (c.boss != Boss::Reflex) {
            for (int lines = 0; lines < 5 && shown("friendGroup"); ++lines) {
                Seconds(1.5);  // each line holds its skip button a second
                Tap("skipButton");
            }
            Tap("CloseTab(popupTab)");
        }
        EXPECT_EQ(rateBox.activeSelf(), c.rateUs);
        EXPECT_FALSE(shown("bossFightsCanvas"));
        EXPECT_FALSE(fight(c.boss).group->activeSelf());
    }
}

TEST_F(BossFight, ADeathWaitsForItsFightToBeOnScreen) {
    health(Boss::Scarecrow) = 0;
    Open(Boss::Witch);
    Seconds(3);
    EXPECT_TRUE(data().scarecrowAlive);
    Open(Boss::Scarecrow);
    EXPECT_TRUE(fight(Boss::Scarecrow).anim->GetBool("isDead"));
    ASSERT_TRUE(FramesUntil([&] { return !data().scarecrowAlive; }, 2.5));
}

TEST_F(BossFight, SilenceSkillDoublesTimeUntilFiftyHits) {
    Open(Boss::Silence);
    fights().attackCd = 14.99f;
    Frames(2);
    EXPECT_TRUE(data().silenceIsAttacking);
    EXPECT_EQ(scene().time.timeScale, 2);
    EXPECT_TRUE(shown("silenceTimeSkillObj"));
    // A time-out starts the attempt again, and the skill carries on into it.
    data().silenceHits = 30;
    timeLeft(Boss::Silence) = 0;
    Frames(1);
    EXPECT_GT(timeLeft(Boss::Silence), 100);
    EXPECT_EQ(data().silenceHits, 0);
    EXPECT_TRUE(data().silenceIsAttacking);
    EXPECT_EQ(scene().time.timeScale, 2);
    data().silenceHits = 50;
    Frames(1);
    EXPECT_FALSE(data().silenceIsAttacking);
    EXPECT_EQ(scene().time.timeScale, 1);
    EXPECT_EQ(data().silenceHits, 1);
    EXPECT_FALSE(shown("silenceTimeSkillObj"));
}

TEST_F(BossFight, NothingRunsOutsideTheFightsButTheFearTerm) {
    data().fearUpgradeLevel4 = 10;
    const float left = timeLeft(Boss::Longfingers);
    Seconds(1);
    EXPECT_EQ(timeLeft(Boss::Longfingers), left);
    EXPECT_GT(fights().fearPerSecond, HugeNumber(0.9));
    EXPECT_LT(fights().fearPerSecond, HugeNumber(1.1));
}

TEST_F(BossFight, BackButtonLeavesForTheMainScreenAndTheFightResumes) {
    Open(Boss::Dracula);
    Seconds(2);
    const float left = timeLeft(Boss::Dracula);
    Tap("BackButton(dracula)");
    EXPECT_FALSE(shown("bossFightsCanvas"));
    EXPECT_TRUE(screenCanvas("main")->activeInHierarchy());
    Seconds(2);
    Open(Boss::Dracula);
    EXPECT_NEAR(timeLeft(Boss::Dracula), left - kDt, 0.05);
}

TEST_F(BossFight, HitEffectsShowOneAtATimeOnTheTaggedTarget) {
    Open(Boss::Meow);
    AttackVFX& vfx = *fights().attackVFX[0];
    vfx.PlayAttackVFX();
    ASSERT_NE(vfx.currentAttackVFX(), nullptr);
    EXPECT_EQ(vfx.currentAttackVFX()->parent(), fight(Boss::Meow).target);
    const int first = vfx.currentAttackVFX()->GetInstanceID();
    vfx.PlayAttackVFX();
    EXPECT_EQ(scene().FindObjectFromInstanceID(first), nullptr);
    Seconds(0.2);
    EXPECT_NE(vfx.currentAttackVFX(), nullptr);
    Seconds(0.2);
    EXPECT_EQ(vfx.currentAttackVFX(), nullptr);

    // With no target on screen the effect stays at the spawner, and still goes.
    Tap("BackButton(meow)");
    vfx.PlayAttackVFX();
    ASSERT_NE(vfx.currentAttackVFX(), nullptr);
    EXPECT_EQ(vfx.currentAttackVFX()->parent(), nullptr);
    Seconds(0.4);
    EXPECT_EQ(vfx.currentAttackVFX(), nullptr);
}

TEST_F(BossFight, QuickTapsFloatTheirDamageUprightAndApart) {
    FriendAtRest();
    Open(Boss::Dracula);
    health(Boss::Dracula) = 1e9f;  // he outlives the taps
    for (int i = 0; i < 5; ++i) Tap("draculaAttackButton");
    std::vector<engine::Node*> numbers;
    for (engine::Node* n : fight(Boss::Dracula).numberLayer->children())
        if (!n->destroyed() && n->GetComponent<PopupTextManager>()) numbers.push_back(n);
    ASSERT_EQ(numbers.size(), 5u);
    EXPECT_NE(numbers[0]->GetComponent<engine::Label>()->text.find(">" + scene().Get<Notation>().Format(fights().MonstersDamage(), "F0") + "<"),
              std::string::npos);
    // The boss sways and flinches; the numbers do neither.
    for (const engine::Node* a = fight(Boss::Dracula).numberLayer; a; a = a->parent()) {
        EXPECT_EQ(a->localRotationZ, 0) << a->Path();
        EXPECT_EQ(a->localScale.x, 1) << a->Path();
    }
    // Taps on one spot, yet no number sits on another.
    const float height = numbers[0]->rect.sizeDelta.y;
    for (size_t a = 0; a < numbers.size(); ++a)
        for (size_t b = a + 1; b < numbers.size(); ++b) {
            const engine::Vec2 d = numbers[a]->Center() - numbers[b]->Center();
            EXPECT_GT(std::hypot(d.x, d.y), height / 2) << a << " and " << b;
        }
}

// The boss screen offers the boss to beat once the lifetime sanity reaches its mark.
