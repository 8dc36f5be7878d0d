/*
 * Plays the sound, widget and tween steps around a prestige press; the tween names must be those
 * under which the popup and the panel were registered.
 */
#include "progression/prestige_feedback.hpp"

#include "core/sound_manager.hpp"
#include "engine/tween.hpp"

namespace {
constexpr float kPanelSeconds = 3;
}  // namespace

void ShowRefusal(engine::Scene& scene, engine::Node* errorGroup, engine::Label* errorText, const std::string& popupTween,
                 const std::string& message) {
    SoundManager::PlaySound("negative");
    SetShown(errorGroup, true);
    scene.tweens().Restart(popupTween, true);
    scene.tweens().Play(popupTween);
    if (errorText) errorText->text = message;
}

// The tween name is taken by value because the coroutine still needs it after the wait.
engine::Sequence ResetPanelAnimation(engine::Scene& scene, engine::Node* panel, std::string tween) {
    SoundManager::PlaySound("awakening");
    SetShown(panel, true);
    scene.tweens().Play(tween);
    co_await engine::WaitSeconds{kPanelSeconds};
    SetShown(panel, false);
    scene.tweens().Rewind(tween, true);
}
