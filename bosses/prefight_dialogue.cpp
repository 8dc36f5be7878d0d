/*
 * Runs the talk by showing, hiding and locking prepared nodes. Dialogue opens the panel, Question
 * applies one row of the step table per answer, and Skip clears the first-time flag and closes the
 * panel. Update closes it when the fight goes away and decides whether the talk button is offered.
 * Closing does not rewind the lines; ResetDialogue does that.
 */
#include "bosses/prefight_dialogue.hpp"

#include <cmath>

#include "core/player_data.hpp"
#include "engine/widgets.hpp"

void BossDialogue::Update() {
    // Leaves the first-time flag set, unlike Skip, so the talk can be opened again.
    if (panel && panel->activeSelf() && !Shown(fight)) Close();
    const bool mayOpen = data->*Dreadling().firstTime && !(data->*Dreadling().inCooldown);
    SetShown(talkButton, mayOpen && panel && !panel->activeSelf());
}

void BossDialogue::Dialogue() {
    if (!(data->*Dreadling().firstTime) || data->*Dreadling().inCooldown) return;
    SetShown(figure, false);
    for (engine::Node* n : {panel, icon, playerObj}) SetShown(n, true);
    Scare(true);
}

void BossDialogue::Question(int index) {
    if (index < 1 || index > static_cast<int>(kDialogueSteps.size())) return;
    const DialogueStep& step = kDialogueSteps[static_cast<size_t>(index - 1)];
    SetShown(lines[step.hide], false);
    SetTappable(step.lock, false);
    // kNoLine equals kDialogueLines, one past the end of lines, so it must not be used as an
    // index.
    for (DialogueLine line : step.show)
        if (line != kNoLine) SetShown(lines[line], true);
    if (step.skip) SetShown(skipButton, true);
}

void BossDialogue::Skip() {
    data->*Dreadling().firstTime = false;
    Close();
    Scare(false);
}

void BossDialogue::Close() {
    SetShown(figure, true);
    for (engine::Node* n : {panel, icon, playerObj}) SetShown(n, false);
}

void BossDialogue::ResetDialogue() {
    for (DialogueLine answer : {kAnswer1_01, kAnswer1_02}) {
        SetTappable(answer, true);
        SetShown(lines[answer], true);
    }
    // Relies on the enum keeping question 02 to question 07 in one unbroken run.
    for (int line = kQuestion02; line <= kQuestion07; ++line) SetShown(lines[static_cast<size_t>(line)], false);
    for (int answer = kAnswer2_01; answer <= kAnswer2_04; ++answer) {
        SetShown(lines[static_cast<size_t>(answer)], false);
        SetTappable(static_cast<DialogueLine>(answer), true);
    }
    SetShown(skipButton, false);
}

void BossDialogue::SetTappable(DialogueLine line, bool on) {
    if (engine::Node* n = lines[line])
        if (auto* button = n->GetComponent<engine::Button>()) button->interactable = on;
}

void BossDialogue::Scare(bool on) {
    if (row->scaresPlayer && player) player->SetBool("isScared", on);
}

void PlayerFigure::Update() {
    auto* anim = node().GetComponent<engine::Animator>();
    const bool scared = anim && anim->GetBool("isScared");
    // Scared, the sine makes about 40 / 2π = 6.4 swings a second; calm, one swing takes about 4.8
    // seconds.
    clock_ += scene().time.deltaTime;
    // A quick, small shiver while scared; a slow sway otherwise.
    node().localRotationZ = scared ? std::sin(clock_ * 40) * 4 : std::sin(clock_ * 1.3f) * 2;
}
