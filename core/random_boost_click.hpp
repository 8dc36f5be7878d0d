#pragma once
// The collectable random boost object: it lives 6 s unless tapped; a tap plays a short pop and
// removes it after 0.3 s, and the driver starts the boost while the collected object is still there.
#include "engine/scene.hpp"

class RandomBoostClick : public engine::Component {
public:
    // Boost objects may appear. Shared by the whole running game; the driver's start-up sets it.
    static inline bool canGenerate = true;

    bool boostCollected = false;  // the player has tapped this object

    static constexpr float kLifeTime = 6;
    static constexpr float kCollectTime = 0.3f;

    void Play();
    void CollectBoost();
};
