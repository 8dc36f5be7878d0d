#pragma once
// The bosses that talk before their first fight, one row each (bosses/prefight_dialogue.hpp runs
// the talk).
#include <array>
#include <string_view>

#include "bosses/boss_roster.hpp"

// The three trees: the boss, the prefix of its nodes and texts, and whether the player's figure
// is scared while it talks (the Scarecrow and the Witch).
struct DialogueRow {
    Boss boss;
    std::string_view prefix;    // lf: lfPanel, lfIcon, lf_question01 ...
    std::string_view component;  // the component's name in the scene
    std::string_view call;       // the fight's button that opens it is named after this call
    bool scaresPlayer;
};
inline constexpr std::array<DialogueRow, 3> kDialogues = {{
    {Boss::Longfingers, "lf", "BossDialogueLf", "LfDialogue()", false},
    {Boss::Scarecrow, "sc", "BossDialogueSc", "ScDialogue()", true},
    {Boss::Witch, "witch", "BossDialogueWitch", "WitchDialogue()", true},
}};
