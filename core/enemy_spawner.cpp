/*
 * A spawner creates enemies in an endless sequence, and each mover heads for a fixed point,
 * checking after every step which trigger areas it has entered. Entry is found by comparing this
 * frame's areas with the last frame's.
 */
#include "core/enemy_spawner.hpp"

#include <algorithm>
#include <cmath>

#include "engine/random.hpp"

void EnemySpawner::Start() {
    // The interval is drawn once, here; every later spawn of this spawner waits the same time.
    StartSequence(SpawnForever(scene().Get<engine::Random>().Range(enemyIntervalMin, enemyIntervalMax)));
}

engine::Sequence EnemySpawner::SpawnForever(float interval) {
    while (true) {
        co_await engine::WaitSeconds{interval};
        const float x = scene().Get<engine::Random>().Range(-5.0f, 5.0f);
        engine::Node& enemy = scene().Instantiate(enemyPrefab, nullptr, {x, -13, 0});
        enemy.localRotationZ = 0;
        enemy.SetParent(spawn, true);
        enemy.localScale = {5, 5, 5};
    }
}

bool TriggerArea2D::Contains(engine::Vec3 p) const {
    const engine::Vec3 c = node().position();
    // Half the size on each side, edges included: size 1 around x = 0 covers -0.5 to 0.5.
    return std::abs(p.x - c.x) <= size.x / 2 && std::abs(p.y - c.y) <= size.y / 2;
}

void FollowPlayerIA::Update() {
    // Drawn anew each frame, so the mover's pace jitters between the two limits.
    const float speed = scene().Get<engine::Random>().Range(speedMin, speedMax);
    const engine::Vec3 at = node().position();
    const float dx = positionToMoveTo.x - at.x, dy = positionToMoveTo.y - at.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const float step = speed * scene().time.deltaTime;
    // Landing on the target when one step would reach it prevents overshooting, and the zero test
    // keeps the division below from 0/0. At speed 10 and a 0.1 s frame, anything within 1 unit
    // snaps.
    if (distance <= step || distance == 0)
        node().SetPosition({positionToMoveTo.x, positionToMoveTo.y, 0});
    else
        node().SetPosition({at.x + dx / distance * step, at.y + dy / distance * step, 0});
    CheckTriggers();
}

void FollowPlayerIA::CheckTriggers() {
    std::vector<int> now;
    for (TriggerArea2D* area : scene().FindObjectsOfType<TriggerArea2D>()) {
        if (!area->Contains(node().position())) continue;
        now.push_back(area->GetInstanceID());
        if (std::find(inside_.begin(), inside_.end(), area->GetInstanceID()) == inside_.end())
            OnTriggerEnter2D(area->node());
    }
    // Replacing the list forgets areas that were left, so entering one again counts as a new
    // entry.
    inside_ = std::move(now);
}

void FollowPlayerIA::OnTriggerEnter2D(const engine::Node& other) {
    if (other.CompareTag("Colliders")) scene().Destroy(node());
}
