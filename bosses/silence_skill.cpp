/*
 * Speeds up the whole scene while Silence's attack runs. AttackStarted only raises a flag in the
 * player data; AfterCountdown then turns on the caption and the double speed, and turns both off
 * once enough hits are counted. Flag and count live in the player data, so FightOpened can work
 * out the right speed from them.
 */
#include "bosses/silence_skill.hpp"

#include "core/player_data.hpp"
#include "core/theme.hpp"
#include "core/ui_kit.hpp"

void SilenceSkill::AttackStarted() { data->silenceIsAttacking = true; }

void SilenceSkill::AfterCountdown() {
    if (data->silenceIsAttacking) {
        if (anim) anim->SetTrigger("isAttacking");
        SetShown(silenceTimeSkillObj, true);
        scene().time.timeScale = kSilenceTimeScale;
    }
    // Tested after the block above, so at 50 hits this one has the last word and normal speed
    // stands. The count restarts at 1.
    if (data->silenceHits >= kSilenceSkillHits) {
        SetShown(silenceTimeSkillObj, false);
        data->silenceIsAttacking = false;
        scene().time.timeScale = 1;
        data->silenceHits = 1;
    }
}

// Her fight opens at the time the skill left it with.
void SilenceSkill::FightOpened() {
    // With the flag set, 49 hits give speed 2 and 50 give speed 1, even before AfterCountdown has
    // cleared the flag.
    scene().time.timeScale = data->silenceIsAttacking && data->silenceHits < kSilenceSkillHits ? kSilenceTimeScale : 1;
}

void BuildSilenceSkill(engine::Scene& scene, BossFightManager& fights) {
    const size_t silence = static_cast<size_t>(Boss::Silence);
    BossFightScene& fight = fights.fights[silence];
    auto& skill = fights.node().AddComponent<SilenceSkill>();
    skill.data = fights.data;
    skill.anim = fight.anim;
    engine::Label& caption = ui::Caption(scene, fight.group, "silenceTimeSkillObj", "silenceTimeSkill",
                                         theme::kTextSize, theme::kCandle, engine::FontFace::Display);
    ui::At(caption.node(), {0.5f, 0.258f}, {960, 80});
    // Under the time-out panel and the way back, as the fight's other captions.
    caption.node().SetSiblingIndex(fight.cooldownPanel->GetSiblingIndex());
    caption.node().SetActive(false);
    skill.silenceTimeSkillObj = &caption.node();
    fights.mechanics[silence] = &skill;
}
