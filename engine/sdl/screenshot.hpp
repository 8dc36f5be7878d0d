#pragma once
// A picture of the scene without a display: SDL's software renderer draws into an offscreen
// surface (under the dummy video driver) and SDL2_image writes it as a PNG.
#include <string>

#include "engine/scene.hpp"

namespace engine::sdl {

constexpr int kExitScreenshotFailed = 1;

// Draws the scene as it stands at width x height and writes it to path. Returns 0, or
// kExitNoFonts / kExitScreenshotFailed with the reason in error.
int SaveScreenshot(const Scene& scene, const std::string& path, std::string& error, int width = 540, int height = 960);

}  // namespace engine::sdl
