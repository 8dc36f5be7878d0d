#pragma once
// Builders of the driver's own screens and shared pieces; each lives in its own file.
#include "engine/scene.hpp"

class IdleGame;
class FileNotice;

// The header over every screen: sanity and per second, or the bravery values.
void BuildHeader(engine::Scene& scene, engine::Node& canvas, IdleGame& game);
// The main tapping screen: the boy's room, the tap area, the per-tap text, the screen buttons.
engine::Node& BuildMainScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game);
// The transition page shown over a newly opened screen, with its tweens.
void BuildTransition(engine::Scene& scene, IdleGame& game);
// The vignette and shadow over the screens, and the panels that close with every screen change.
void BuildOverlays(engine::Scene& scene, engine::Node& canvas, IdleGame& game);
// The events screen (the settings screen is among the front door's, core/front_door_views.hpp).
engine::Node& BuildEventsScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game);
// The notice of save files that could not be used, over the main screen.
void BuildFileNotice(engine::Scene& scene, FileNotice& notice);
