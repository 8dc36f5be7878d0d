#pragma once
// The boy's speech bubble in his room: a line now and then, each shown for 3 to 9 seconds with
// a silence of 3 to 9 seconds between. Nothing is saved; a launch starts with a line at once.
#include <string>

#include "engine/scene.hpp"
#include "engine/widgets.hpp"

class PlayerData;

class PlayerDialogue : public engine::Component {
public:
    static constexpr int kLines = 19;

    // Wired in the scene.
    PlayerData* data = nullptr;
    engine::Label* text = nullptr;
    engine::Node* bubble = nullptr;  // the bubble's shape, shown while a line is

    std::string words;     // the line shown
    float cooldown = 0;    // seconds into the current line or silence
    int rand = 0;          // the line drawn
    float randCd = 0;      // how long the current line or silence lasts
    bool wordOn = false;   // a line is showing

    void Update() override;
    // Line index of the boy's lines, the Friend's name shown as typed.
    std::string Line(int index) const;

private:
    float DrawLength();
};
