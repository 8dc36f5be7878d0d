#pragma once
// Random numbers for the game. One generator is a scene service; rolls that must not follow the
// main sequence (each critical or boost roll) take a Fresh() generator seeded from it. With a
// fixed seed every draw, fresh generators included, is the same on every run and machine.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    Random();  // seeded from the system's entropy source
    explicit Random(std::uint64_t seed);

    // Integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Float in [min, maxInclusive], both ends reachable.
    float Range(float min, float maxInclusive);
    // Float in [0, 1], both ends reachable.
    float Value01();
    // A new generator with its own seed drawn from this one.
    Random Fresh();

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
