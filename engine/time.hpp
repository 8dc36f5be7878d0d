#pragma once
// Frame time as the game reads it. The scene fills it at the start of every frame.

namespace engine {

struct Time {
    float deltaTime = 0;           // scaled: unscaledDeltaTime * timeScale
    float unscaledDeltaTime = 0;
    float timeScale = 1;           // the game sets 0, 1 or 2
    double time = 0;               // scaled seconds since start
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    long long frameCount = 0;      // frames begun so far; the first frame is 1
    int targetFrameRate = -1;      // the front end paces frames to this (-1: 60)
    int renderFrameInterval = 1;
};

}  // namespace engine
