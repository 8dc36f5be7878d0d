#pragma once
// Short-lived effects of the fights: the hit effect a tap spawns on the tagged target, and the
// floating "+amount" of a regeneration.
#include <string>

#include "engine/scene.hpp"

class AttackVFX : public engine::Component {
public:
    engine::Prefab attackPrefab;
    float duration = 0.3f;   // life of a spawned effect
    bool autoDestroy = true;
    std::string parentTag = "target";

    // Spawns the effect on the node tagged parentTag (at the spawner, with a warning, when
    // there is none); a spawner shows one effect at a time.
    void PlayAttackVFX();
    // The effect spawned last while it still exists, else nullptr.
    engine::Node* currentAttackVFX() const;

private:
    int currentId_ = 0;  // by id: the effect may have removed itself
};

class HealthRegenPopup : public engine::Component {
public:
    static constexpr float kLifeSeconds = 1;
    // Plays the popup's "regenLf" tweens and removes it a second later.
    void Play();
};
