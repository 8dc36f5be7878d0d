#pragma once
// The talk before the first three fights: the boss asks, the player picks one of two answers,
// the boss asks again, the player answers again, the boss has the last word, and a skip button
// ends it. It opens while the boss's first-time flag is set (a new game, and again after every
// time-out) and not during its time-out panel, from a button of the fight that is there just
// then; the fight itself never waits for it. The three trees share one table of steps; the
// texts are the scene's, the code only shows, hides and locks their nodes.
//
// Lifetime: nothing here is saved; the first-time flag lives in the player record.
#include <array>
#include <string_view>

#include "bosses/boss_roster.hpp"
#include "bosses/prefight_dialogues.hpp"
#include "engine/animator.hpp"
#include "engine/scene.hpp"

// The lines of a tree, named as their nodes are after the boss's prefix ("lf_question01").
enum DialogueLine : int {
    kQuestion01,  // the opening question; never touched
    kQuestion02,  // asked after the first answer to question 01
    kQuestion03,  // asked after the second answer to question 01
    kQuestion04,  // question 04 to 07: the boss's last word on each of the four paths
    kQuestion05,
    kQuestion06,
    kQuestion07,
    kAnswer1_01,  // the two answers to question 01
    kAnswer1_02,
    kAnswer2_01,  // answers 01 and 02 answer question 02; 03 and 04 answer question 03
    kAnswer2_02,
    kAnswer2_03,
    kAnswer2_04,
    kDialogueLines,
    kNoLine = kDialogueLines,
};
inline constexpr std::array<std::string_view, kDialogueLines> kDialogueLineNames = {
    "question01", "question02", "question03", "question04",   "question05",   "question06",   "question07",
    "awnser1_01", "awnser1_02", "awnser2_01", "awnser2_02", "awnser2_03", "awnser2_04"};

// What choosing an answer does: the other answer of the question goes, the chosen one stays but
// no longer reacts, the next lines appear; after a second answer the skip button appears too.
struct DialogueStep {
    DialogueLine hide;
    DialogueLine lock;
    std::array<DialogueLine, 3> show;
    bool skip;
};
// Indexed by the answer buttons' number minus one (1 to 6).
inline constexpr std::array<DialogueStep, 6> kDialogueSteps = {{
    {kAnswer1_02, kAnswer1_01, {kQuestion02, kAnswer2_01, kAnswer2_02}, false},
    {kAnswer1_01, kAnswer1_02, {kQuestion03, kAnswer2_03, kAnswer2_04}, false},
    {kAnswer2_02, kAnswer2_01, {kQuestion04, kNoLine, kNoLine}, true},
    {kAnswer2_01, kAnswer2_02, {kQuestion05, kNoLine, kNoLine}, true},
    {kAnswer2_04, kAnswer2_03, {kQuestion06, kNoLine, kNoLine}, true},
    {kAnswer2_03, kAnswer2_04, {kQuestion07, kNoLine, kNoLine}, true},
}};

class BossDialogue : public engine::Component {
public:
    const DialogueRow* row = nullptr;
    PlayerData* data = nullptr;
    // The boss figure (longfingers, scarecrow, witch), hidden while the talk is open: here the
    // fight's stage, which holds the boss and the place to tap it, so the fight's own step,
    // which shows the boss every frame, cannot bring it back under the talk. All three show it
    // again when the talk ends.
    engine::Node* figure = nullptr;
    engine::Node* icon = nullptr;    // the boss's portrait in the panel
    engine::Node* panel = nullptr;
    std::array<engine::Node*, kDialogueLines> lines{};  // the answers carry a button
    engine::Node* skipButton = nullptr;
    engine::Node* playerObj = nullptr;
    engine::Animator* player = nullptr;  // "isScared"; nullptr where the talk scares nobody
    engine::Node* fight = nullptr;       // the fight's canvas
    engine::Node* talkButton = nullptr;  // in the fight; starts the talk from its first question

    // The talk's button is there while the talk may open and is not open; a talk left open when
    // its fight closes is put away, so the fight opens again free and calls to talk anew.
    void Update() override;

    // Opens the talk (LfDialogue, ScDialogue, WitchDialogue): only on a first attempt, and not
    // while the time-out panel is up.
    void Dialogue();
    // An answer, 1 to 6; anything else does nothing.
    void Question(int index);
    // Ends the talk: the first attempt has had its words.
    void Skip();
    // Back to the opening question and its two answers, whatever path the last talk took.
    void ResetDialogue();

private:
    const BossRow& Dreadling() const { return Roster(row->boss); }
    void SetTappable(DialogueLine line, bool on);
    void Scare(bool on);
    void Close();
};

// The player's figure in the talk: it trembles while its animator says it is scared.
class PlayerFigure : public engine::Component {
public:
    void Update() override;

private:
    float clock_ = 0;
};
