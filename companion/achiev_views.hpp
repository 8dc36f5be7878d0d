#pragma once
// The achievements' book screen on the canvas given, and their popup on the overlay.
#include "engine/scene.hpp"
#include "engine/sprite_recipes.hpp"

class IdleGame;
class AchievManager;

engine::Node& BuildAchievementBook(engine::Scene& scene, engine::Node& canvas, engine::Node& overlay,
                                   IdleGame& game, AchievManager& achievements);
// The icons of the 108 achievements.
void AddAchievSprites(engine::SpriteBook& sprites);
