#pragma once
// Builders of the front door: the title and the naming of the Friend, the credits, the in-game
// settings, the rating prompt and the two timed offers' panels.
#include <string>

#include "engine/scene.hpp"
#include "engine/widgets.hpp"

class IdleGame;
class StartMenuManager;
class SettingsManager;
class SoundManager;
class MusicManager;
class RateBox;
class RandomUpgrade;
class PlayerRewardManager;

// The title, the naming and the credits, each on a canvas over the game.
void BuildStartMenu(engine::Scene& scene, IdleGame& game, StartMenuManager& startMenu, SettingsManager& settings);
// The settings screen ("config"): volumes, language, policy, credits, rating, the Friend's name.
engine::Node& BuildSettingsScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, SettingsManager& settings,
                                  SoundManager& sound, MusicManager& music);
// A language button that shows, by its outline and its colour, whether its language is the one in use.
void MarkWhenCurrent(engine::Node& button, const std::string& language);
// A second slider for the volume that `level` (a settings screen's slider) sets, with its caption
// above it at the parent's height fraction y: it shows that level and moves it.
engine::Slider& MirrorVolume(engine::Scene& scene, engine::Node& parent, const std::string& name,
                             const std::string& captionKey, float y, engine::Slider& level);
// The popups over the game: the rating prompt and the two offers.
RateBox& BuildRateBox(engine::Scene& scene, engine::Node& canvas);
void BuildOfferPanels(engine::Scene& scene, engine::Node& layer, RandomUpgrade& boost, PlayerRewardManager& reward);
