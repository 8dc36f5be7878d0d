/*
 * Runs the quiz in a circle: start button, question, verdict, next question, and after the last
 * one the start button again. No index is stored; the text in the Question label is the only
 * record of the position, so it stays there while the label is hidden. Both labels must be wired
 * before Start.
 */
#include "core/game_core.hpp"


namespace {
void ShowLabel(engine::Label* label, bool shown) { SetShown(label ? &label->node() : nullptr, shown); }
}  // namespace

void GameCore::Start() {
    Question->text.clear();
    Answer->text.clear();
    SetShown(StartButton, true);
    for (engine::Node* n : {Yes, No, NextButton}) SetShown(n, false);
}

void GameCore::StartGame() {
    Question->text = Questions[0];
    ShowLabel(Question, true);
    ShowLabel(Answer, false);
    if (BackGround) BackGround->sprite = PlayingBackground;
    SetShown(StartButton, false);
    SetShown(Yes, true);
    SetShown(No, true);
    SetShown(NextButton, false);
}

int GameCore::CurrentQuestion() const {
    // The first match wins, so the texts must differ: were entries 2 and 5 alike, the quiz would
    // go from 5 back to 3.
    for (int i = 0; i < kQuestions; ++i)
        if (Question->text == Questions[static_cast<size_t>(i)]) return i;
    return -1;
}

void GameCore::AnswerQuestion(int answer) {
    SetShown(Yes, false);
    SetShown(No, false);
    SetShown(NextButton, true);
    ShowLabel(Question, false);
    ShowLabel(Answer, true);
    const int i = CurrentQuestion();
    if (i < 0) return;
    const bool yesIsRight = QuestionsWC[static_cast<size_t>(i)];
    // Answer 0 against a false entry gives false == false, so "no" was right.
    const bool right = (answer != 0) == yesIsRight;
    Answer->text = (right ? "Correct! " : "Wrong! ") + QuestionAnswers[static_cast<size_t>(i)];
}

void GameCore::NextQuestion() {
    ShowLabel(Question, true);
    ShowLabel(Answer, false);
    SetShown(Yes, true);
    SetShown(No, true);
    SetShown(NextButton, false);
    const int i = CurrentQuestion();
    if (i < 0) return;
    // Index 13 still moves on to 14, the last; 14 falls through and ends the round.
    if (i < kQuestions - 1) {
        Question->text = Questions[static_cast<size_t>(i + 1)];
        return;
    }
    for (engine::Node* n : {Yes, No, NextButton}) SetShown(n, false);
    ShowLabel(Question, false);
    ShowLabel(Answer, false);
    SetShown(StartButton, true);
    if (BackGround) BackGround->sprite = MainBackground;
}
