#pragma once
// What both prestige screens show: the error popup of a refused reset, and the full-screen
// panel that covers the reset for three seconds.
#include <string>

#include "engine/scene.hpp"
#include "engine/sequence.hpp"
#include "engine/widgets.hpp"

// Plays "negative", shows the popup, restarts and plays its tween, and writes the message.
void ShowRefusal(engine::Scene& scene, engine::Node* errorGroup, engine::Label* errorText, const std::string& popupTween,
                 const std::string& message);

// Plays "awakening", shows the panel and plays its tween; three seconds of game time later hides
// the panel and rewinds the tween.
engine::Sequence ResetPanelAnimation(engine::Scene& scene, engine::Node* panel, std::string tween);
