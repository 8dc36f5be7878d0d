#pragma once
// SDL events as the engine's input: keys, the pointer in canvas pixels, typed text.
#include <optional>

#include <SDL.h>

#include "engine/input.hpp"
#include "engine/sdl/geometry.hpp"

namespace engine::sdl {

std::optional<Key> KeyFromSdl(SDL_Keycode key);

// Turns SDL events into input; the first finger down acts as the pointer until it lifts.
class EventFeeder {
public:
    // `view` maps window coordinates (points) to the canvas; windowSize converts the normalised
    // touch positions. Returns false for a request to close the window.
    bool Feed(const SDL_Event& event, Input& input, const Viewport& view, Vec2 windowSize);

private:
    SDL_FingerID finger_ = -1;
};

}  // namespace engine::sdl
