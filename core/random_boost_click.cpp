/*
 * Runs one collectable's life: Play clears the shared flag and books the removal, and a tap books
 * another after the pop.
 */
#include "core/random_boost_click.hpp"

#include "engine/tween.hpp"

void RandomBoostClick::Play() {
    canGenerate = false;
    boostCollected = false;
    scene().Destroy(node(), kLifeTime);
}

void RandomBoostClick::CollectBoost() {
    scene().tweens().ScaleFromTo(node(), {0.6f, 0.6f, 0.6f}, {1, 1, 1}, kCollectTime, engine::Ease::OutBack);
    boostCollected = true;
    scene().Destroy(node(), kCollectTime);
}
