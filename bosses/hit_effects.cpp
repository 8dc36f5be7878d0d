#include "bosses/hit_effects.hpp"

#include "engine/log.hpp"
#include "engine/tween.hpp"

void AttackVFX::PlayAttackVFX() {
    if (currentAttackVFX && scene().IsAlive(currentAttackVFX)) scene().DestroyImmediate(*currentAttackVFX);
    currentAttackVFX = nullptr;
    if (!attackPrefab) return;
    engine::Node& copy = scene().Instantiate(attackPrefab, nullptr, node().position());
    if (engine::Node* parent = scene().FindWithTag(parentTag)) {
        copy.SetParent(parent, false);
        copy.SetPosition(parent->position());
    } else {
        engine::LogWarning("Parent object with tag '" + parentTag + "' not found.");
    }
    currentAttackVFX = &copy;
    if (autoDestroy) scene().Destroy(copy, duration);
}

void HealthRegenPopup::Play() {
    scene().tweens().Play("regenLf");
    scene().Destroy(node(), kLifeSeconds);
}
