/*
 * Runs particle emitters through the scene's frame loop at a fixed 60 frames a second, so that
 * ages and counts can be worked out from the number of ticks. The animator test needs no ticks: it
 * checks the stored parameters and triggers directly.
 */
#include "engine/particles.hpp"

#include <gtest/gtest.h>

#include "engine/animator.hpp"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60;

std::vector<Vec2> Positions(const ParticleEmitter& e) {
    std::vector<Vec2> out;
    for (auto& p : e.particles()) out.push_back(p.position);
    return out;
}
}  // namespace

TEST(Particles, BurstRateAgeingAndSeeds) {
    Scene scene;
    // The fields are set before the prefab returns its node, because Instantiate wakes the emitter
    // straight after and the burst needs its count, seed and life by then.
    Prefab burst = [](Scene& s, Node* parent) -> Node& {
        Node& n = s.CreateNode("burstFx", parent);
        auto& e = n.AddComponent<ParticleEmitter>();
        e.burstCount = 12;
        e.seed = 7;
        e.minLife = e.maxLife = 0.5f;
        return n;
    };
    auto& a = *scene.Instantiate(burst, nullptr).GetComponent<ParticleEmitter>();
    auto& b = *scene.Instantiate(burst, nullptr).GetComponent<ParticleEmitter>();
    EXPECT_EQ(a.aliveCount(), 12) << "the burst comes at Instantiate";
    scene.Tick(kFrame);
    scene.Tick(kFrame);
    EXPECT_EQ(Positions(a), Positions(b)) << "same seed, same particles";
    EXPECT_NE(Positions(a)[0], Positions(a)[1]);
    // With the two ticks above this makes 32 frames, about 0.53 s, just past the life of 0.5 s.
    for (int i = 0; i < 30; ++i) scene.Tick(kFrame);
    EXPECT_EQ(a.aliveCount(), 0) << "they die at the end of their life";

    // Twenty frames at 30 a second give 10 particles, none old enough to die. Had Play repeated
    // the burst, the count would be near 22.
    a.ratePerSecond = 30;
    a.Play();
    for (int i = 0; i < 20; ++i) scene.Tick(kFrame);  // a third of a second
    EXPECT_NEAR(a.aliveCount(), 10, 1);
    a.Stop();
    // Forty frames last about 0.67 s, so even a particle born just before Stop has outlived its
    // 0.5 s.
    for (int i = 0; i < 40; ++i) scene.Tick(kFrame);
    EXPECT_EQ(a.aliveCount(), 0);
}

TEST(Animator, ParametersAndTriggers) {
    Scene scene;
    auto& anim = scene.CreateNode("boss").AddComponent<Animator>();
    EXPECT_FALSE(anim.GetBool("isDead"));
    anim.SetBool("isDead", true);
    EXPECT_TRUE(anim.GetBool("isDead"));
    anim.SetFloat("speed", 2);
    anim.SetInteger("phase", 3);
    EXPECT_FLOAT_EQ(anim.GetFloat("speed"), 2);
    EXPECT_EQ(anim.GetInteger("phase"), 3);
    anim.SetTrigger("isAttacking");
    EXPECT_TRUE(anim.IsTriggerSet("isAttacking"));
    // Consuming reads and clears the trigger in one step, so one SetTrigger is answered once.
    EXPECT_TRUE(anim.ConsumeTrigger("isAttacking"));
    EXPECT_FALSE(anim.ConsumeTrigger("isAttacking"));
    anim.SetTrigger("isAttacking");
    anim.ResetTrigger("isAttacking");
    EXPECT_FALSE(anim.IsTriggerSet("isAttacking"));
}
