#include "companion/achiev_manager.hpp"

#include "core/sound_manager.hpp"
#include "engine/tween.hpp"

void AchievManager::ClosePopup() {
    SoundManager::PlaySound("clickUI");
    if (achievPopup) achievPopup->SetActive(false);
    scene().tweens().Rewind("achievPopup");
}
