#include "bosses/prefight_dialogue.hpp"

#include <gtest/gtest.h>

#include "bosses/boss_fight_manager.hpp"
#include "engine/localization.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

// The talks as a player meets them: from the boss screen, through the splash art, into the fight
// and its call to talk.
class PrefightDialogue : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        FriendAtRest();
        data().coinsCollected = HugeNumber(1e30);
        data().monsterPenetration1Level = 1;  // Longfingers's splash art opens, no lesson on the upgrade first
        for (bool PlayerData::*seen : {&PlayerData::tutorial_longfingersCheck, &PlayerData::tutorial_scarecrowCheck,
                                       &PlayerData::tutorial_morganaCheck})
            data().*seen = true;
        Frames(1);
    }
    BossFightManager& fights() { return *scene().FindObjectOfType<BossFightManager>(); }
    BossDialogue& talk(Boss b) { return *node(std::string(FindDialogue(b).component)).GetComponent<BossDialogue>(); }
    // The boss is the one to beat: those before it are dead.
    void EnterFight(Boss b) {
        for (const BossRow& row : kBosses) data().*row.alive = row.index() >= Roster(b).index();
        game().ChangeTabs("boss");
        Frames(1);
        const std::string key(Roster(b).key);
        Tap("OpenSplashArt(" + key + ")");
        Tap("ReturnButton(" + key + ")");
    }
    std::string Line(Boss b, DialogueLine line) {
        return std::string(FindDialogue(b).prefix) + "_" + std::string(kDialogueLineNames[line]);
    }
    static const DialogueRow& FindDialogue(Boss b) {
        for (const DialogueRow& row : kDialogues)
            if (row.boss == b) return row;
        throw std::runtime_error("no talk");
    }
    // The lines shown, in the order of the tree.
    std::vector<DialogueLine> Shown(Boss b) {
        std::vector<DialogueLine> out;
        for (int i = 0; i < kDialogueLines; ++i)
            if (shown(Line(b, static_cast<DialogueLine>(i)))) out.push_back(static_cast<DialogueLine>(i));
        return out;
    }
    bool Tappable(Boss b, DialogueLine line) { return node(Line(b, line)).GetComponent<engine::Button>()->interactable; }
    bool Scared(Boss b) {
        engine::Animator* player = talk(b).player;
        return player && player->GetBool("isScared");
    }
};

using Lines = std::vector<DialogueLine>;

}  // namespace

// Every path of every tree: the chosen answer stays but locks, the other goes, the next lines
// come; the last word brings the skip button, which ends the talk and frees the fight.
TEST_F(PrefightDialogue, EachPathOfEachTreeByTheTable) {
    struct Path {
        int first, second;  // the answers' numbers
        DialogueLine firstAnswer, secondQuestion, secondAnswer, otherAnswer, lastWord;
    };
    const Path paths[] = {
        {1, 3, kAnswer1_01, kQuestion02, kAnswer2_01, kAnswer2_02, kQuestion04},
        {1, 4, kAnswer1_01, kQuestion02, kAnswer2_02, kAnswer2_01, kQuestion05},
        {2, 5, kAnswer1_02, kQuestion03, kAnswer2_03, kAnswer2_04, kQuestion06},
        {2, 6, kAnswer1_02, kQuestion03, kAnswer2_04, kAnswer2_03, kQuestion07},
    };
    for (const DialogueRow& row : kDialogues)
        for (const Path& p : paths) {
            const Boss b = row.boss;
            const std::string attack = b == Boss::Longfingers ? "attackButton"
                                       : b == Boss::Scarecrow ? "attackButton_sc"
                                                              : "attackButton_witch";
            SCOPED_TRACE(std::string(row.prefix) + " " + std::to_string(p.first) + std::to_string(p.second));
            data().*Roster(b).firstTime = true;
            EnterFight(b);
            EXPECT_FALSE(shown(std::string(row.prefix) + "Panel"));  // the fight does not wait for it
            Tap(std::string(row.call));
            ASSERT_TRUE(shown(std::string(row.prefix) + "Panel"));
            EXPECT_FALSE(shown(std::string(row.call)));
            EXPECT_FALSE(shown(attack)) << "the boss is away while it talks";
            EXPECT_EQ(Shown(b), (Lines{kQuestion01, kAnswer1_01, kAnswer1_02}));
            EXPECT_FALSE(shown("Skip()"));
            EXPECT_EQ(Scared(b), row.scaresPlayer);

            Tap(Line(b, p.firstAnswer));
            const DialogueLine otherFirst = p.firstAnswer == kAnswer1_01 ? kAnswer1_02 : kAnswer1_01;
            const DialogueLine pair = p.secondQuestion == kQuestion02 ? kAnswer2_01 : kAnswer2_03;
            EXPECT_EQ(Shown(b), (Lines{kQuestion01, p.secondQuestion, p.firstAnswer, pair,
                                       static_cast<DialogueLine>(pair + 1)}));
            EXPECT_FALSE(Tappable(b, p.firstAnswer));
            EXPECT_TRUE(Tappable(b, otherFirst));  // hidden, but ready for the next talk
            Tap(Line(b, p.firstAnswer));           // a said answer is said once
            EXPECT_TRUE(shown(Line(b, p.secondQuestion)));

            Tap(Line(b, p.secondAnswer));
            EXPECT_FALSE(shown(Line(b, p.otherAnswer)));
            EXPECT_TRUE(shown(Line(b, p.secondAnswer)));
            EXPECT_FALSE(Tappable(b, p.secondAnswer));
            EXPECT_TRUE(shown(Line(b, p.lastWord)));
            EXPECT_TRUE(data().*Roster(b).firstTime) << "the talk ends with its skip button only";

            Tap("Skip()");
            EXPECT_FALSE(shown(std::string(row.prefix) + "Panel"));
            EXPECT_FALSE(data().*Roster(b).firstTime);
            EXPECT_FALSE(Scared(b));
            EXPECT_FALSE(shown(std::string(row.call)));
            // Nothing of the talk is left over the fight: a tap on the boss hits it.
            const float health = data().*Roster(b).health;
            fights().attackMode[static_cast<size_t>(b)] = false;
            data().monsterPenetration = HugeNumber(10);
            Tap(attack);
            EXPECT_LT(data().*Roster(b).health, health);
            Tap("BackButton(" + std::string(Roster(b).key) + ")");
        }
}

// The talk is for a first attempt only: not once it has been had, not on the time-out panel,
// and again, from its first question, after a time-out gives the boss a first attempt anew.
TEST_F(PrefightDialogue, OpensOnlyOnAFirstAttemptAndStartsOverAfterATimeOut) {
    const Boss b = Boss::Scarecrow;
    data().sc_fstTime = false;
    EnterFight(b);
    EXPECT_FALSE(shown("ScDialogue()"));
    talk(b).Dialogue();
    EXPECT_FALSE(node("scPanel").activeSelf());

    data().sc_fstTime = true;
    data().scInCooldown = true;
    Frames(1);
    EXPECT_FALSE(shown("ScDialogue()"));
    talk(b).Dialogue();
    EXPECT_FALSE(node("scPanel").activeSelf());
    data().scInCooldown = false;
    Frames(1);

    Tap("ScDialogue()");
    Tap("sc_awnser1_02");
    Tap("sc_awnser2_04");
    EXPECT_TRUE(shown("sc_question07"));
    talk(b).Question(0);
    talk(b).Question(7);
    EXPECT_EQ(Shown(b), (Lines{kQuestion01, kQuestion03, kQuestion07, kAnswer1_02, kAnswer2_04}));
    Tap("Skip()");
    EXPECT_FALSE(data().sc_fstTime);

    data().scTimeLeft = 0.01f;  // the time runs out: a new attempt, with its talk
    Frames(2);
    EXPECT_TRUE(data().sc_fstTime);
    Tap("ScDialogue()");
    EXPECT_EQ(Shown(b), (Lines{kQuestion01, kAnswer1_01, kAnswer1_02}));
    EXPECT_TRUE(Tappable(b, kAnswer1_02));
    EXPECT_TRUE(Tappable(b, kAnswer2_04));

    // Leaving in the middle of a talk: the way back is never under the panel, and the next visit
    // calls to talk from the start again.
    Tap("sc_awnser1_01");
    Tap("BackButton(scarecrow)");
    EXPECT_TRUE(screenCanvas("main")->activeInHierarchy());
    EXPECT_TRUE(data().sc_fstTime);
    EnterFight(b);
    Tap("ScDialogue()");
    EXPECT_EQ(Shown(b), (Lines{kQuestion01, kAnswer1_01, kAnswer1_02}));
}

// The fight's clock waits while the boss talks: the player cannot tap a boss that is away, and
// the whole attempt's time is there once the talk ends.
TEST_F(PrefightDialogue, TheClockWaitsWhileTheBossTalks) {
    for (const DialogueRow& row : kDialogues) {
        const Boss b = row.boss;
        SCOPED_TRACE(row.prefix);
        data().*Roster(b).firstTime = true;
        EnterFight(b);
        Tap(std::string(row.call));
        const float left = data().*Roster(b).timeLeft;
        Tap(Line(b, kAnswer1_01));
        Seconds(3);  // reading the question
        Tap(Line(b, kAnswer2_01));
        EXPECT_EQ(data().*Roster(b).timeLeft, left);
        Tap("Skip()");
        Seconds(1);
        EXPECT_LT(data().*Roster(b).timeLeft, left) << "the fight runs again once the talk is over";
        Tap("BackButton(" + std::string(Roster(b).key) + ")");
    }
}

// Every line of the three trees is written in both languages.
TEST(PrefightDialogueTexts, EveryLineInEnglishAndPortuguese) {
    for (const char* language : {"English", "Portuguese"}) {
        const engine::Localization texts(std::filesystem::path(HI_SOURCE_DIR) / "assets" / "lang", language);
        for (const DialogueRow& row : kDialogues)
            for (std::string_view line : kDialogueLineNames) {
                const std::string key = std::string(row.prefix) + "_" + std::string(line);
                EXPECT_FALSE(texts.Text(key).empty()) << language << " " << key;
            }
        EXPECT_FALSE(texts.Text("dialogueSkip").empty()) << language;
    }
}
