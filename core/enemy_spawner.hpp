#pragma once
// An enemy spawner and its homing mover, kept from an early prototype; no scene of the game
// holds them.
#include "engine/math.hpp"
#include "engine/scene.hpp"
#include "engine/sequence.hpp"

class EnemySpawner : public engine::Component {
public:
    engine::Prefab enemyPrefab;
    float enemyIntervalMin = 0.5f;
    float enemyIntervalMax = 2.5f;
    engine::Node* spawn = nullptr;

    void Start() override;

private:
    engine::Sequence SpawnForever(float interval);
};

// An area that FollowPlayerIA notices entering: a rectangle of the given size around its node.
class TriggerArea2D : public engine::Component {
public:
    engine::Vec2 size{1, 1};
    bool Contains(engine::Vec3 p) const;
};

class FollowPlayerIA : public engine::Component {
public:
    float speedMin = 4;
    float speedMax = 10;
    engine::Vec2 positionToMoveTo{0, 0};

    void Start() override { positionToMoveTo = {0, 15}; }
    void Update() override;
    // Entering an area tagged "Colliders" ends the mover.
    void OnTriggerEnter2D(const engine::Node& other);

private:
    void CheckTriggers();
    std::vector<int> inside_;  // ids of the areas it was in last frame
};
