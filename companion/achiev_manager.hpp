#pragma once
// The achievements: the popup that the driver's tutorial prompts close. The 108 achievements
// and their book come with the companion subsystem.
#include "engine/scene.hpp"

class AchievManager : public engine::Component {
public:
    engine::Node* achievPopup = nullptr;

    void ClosePopup();
};
