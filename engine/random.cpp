#include "engine/random.hpp"

#include <algorithm>

namespace engine {
namespace {
constexpr std::uint32_t kFloatSteps = 1u << 24;  // a float holds every step exactly
}

Random::Random() : engine_((std::uint64_t{std::random_device{}()} << 32) | std::random_device{}()) {}

Random::Random(std::uint64_t seed) : engine_(seed) {}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Rejection sampling keeps every value equally likely (std's distributions differ between
    // standard libraries, which would break fixed-seed runs).
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do draw = engine_();
    while (draw >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::Value01() {
    return static_cast<float>(Range(0, static_cast<int>(kFloatSteps) + 1)) / static_cast<float>(kFloatSteps);
}

float Random::Range(float min, float maxInclusive) {
    float value = min + (maxInclusive - min) * Value01();
    // Rounding must not step past an end.
    return min <= maxInclusive ? std::clamp(value, min, maxInclusive) : value;
}

Random Random::Fresh() { return Random(engine_()); }

}  // namespace engine
