#pragma once
// Silence's time skill: her attack doubles the game's time until the player lands fifty taps on
// her, and the caption over her fight says so. The fight reaches it through its mechanic slot.
#include "bosses/boss_fight_manager.hpp"

class SilenceSkill : public engine::Component, public BossMechanic {
public:
    static constexpr int kSilenceSkillHits = 50;  // taps that end the skill
    static constexpr float kSilenceTimeScale = 2;

    PlayerData* data = nullptr;
    engine::Animator* anim = nullptr;              // Silence's figure
    engine::Node* silenceTimeSkillObj = nullptr;  // the caption shown while the skill runs

    void AttackStarted() override;
    void AfterCountdown() override;
    void FightOpened() override;
};

// Builds the caption in Silence's fight and registers the skill with the fights.
void BuildSilenceSkill(engine::Scene& scene, BossFightManager& fights);
