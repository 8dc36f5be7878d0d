#pragma once
// The Monster World's click-power offer. Its wait is drawn at start, but nothing counts it down,
// so the tab never opens by itself; its two handlers open and close the tab and save the second
// record.
#include "engine/widgets.hpp"

class IdleGame;
class SaveSystem;
class PlayerData;

class AdRewardMW : public engine::Component {
public:
    static constexpr int kMinWait = 80;
    static constexpr int kMaxWait = 149;

    IdleGame* game = nullptr;
    SaveSystem* gameData = nullptr;
    PlayerData* data = nullptr;
    engine::Node* tab = nullptr;
    engine::Button* btn = nullptr;
    float randTime = 0;
    float adTime = 0;

    void Start() override;
    void OpenPopup();
    void ClosePopup();
};
