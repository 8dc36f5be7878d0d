#pragma once
// The collectable random boost object. The boosts themselves come with the economy.
#include "engine/scene.hpp"

class RandomBoostClick : public engine::Component {
public:
    static inline bool canGenerate = false;  // boost objects may appear (shared by every copy)
};
