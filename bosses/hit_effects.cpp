/*
 * Replaces a spawner's previous hit effect with a new one and times the removal of effects and
 * popups.
 */
#include "bosses/hit_effects.hpp"

#include "engine/log.hpp"
#include "engine/tween.hpp"

engine::Node* AttackVFX::currentAttackVFX() const {
    return dynamic_cast<engine::Node*>(scene().FindObjectFromInstanceID(currentId_));
}

void AttackVFX::PlayAttackVFX() {
    if (engine::Node* last = currentAttackVFX()) scene().DestroyImmediate(*last);
    // Cleared before the prefab test, so an early return keeps no id of the destroyed effect.
    currentId_ = 0;
    if (!attackPrefab) return;
    engine::Node& copy = scene().Instantiate(attackPrefab, nullptr, node().position());
    if (engine::Node* parent = scene().FindWithTag(parentTag)) {
        copy.SetParent(parent, false);
        // Set after joining the parent, so the copy ends up at the parent's place.
        copy.SetPosition(parent->position());
    } else {
        engine::LogWarning("Parent object with tag '" + parentTag + "' not found.");
    }
    currentId_ = copy.GetInstanceID();
    if (autoDestroy) scene().Destroy(copy, duration);
}

void HealthRegenPopup::Play() {
    scene().tweens().Play("regenLf");
    scene().Destroy(node(), kLifeSeconds);
}
