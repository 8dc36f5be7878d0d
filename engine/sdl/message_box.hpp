#pragma once
// A message for the player when the game cannot start its window: a box of the desktop's own,
// shown before any window of the game is open. False when no box could be shown (no display).
#include <string>

namespace engine::sdl {

bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine::sdl
