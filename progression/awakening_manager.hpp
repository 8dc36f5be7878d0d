#pragma once
// The awakening screen and the second, deeper prestige: bravery points are turned into shadows
// without being spent, and nearly the whole game starts over: sanity and lifetime sanity, the
// shop, the bravery upgrades, every boss and arena boss alive again, the monster shop and the
// chapters. Shadows raise the bravery boost through shadowsBoost.
//
// The manager keeps no state; everything lasting is in the two records.
#include <string>

#include "engine/huge_number.hpp"
#include "engine/scene.hpp"
#include "engine/sequence.hpp"
#include "engine/widgets.hpp"

class PlayerData;
class SaveSystem;
class GameProgressManager;

class AwakeningManager : public engine::Component {
public:
    // Wired in the scene.
    PlayerData* data = nullptr;
    SaveSystem* gameData = nullptr;
    GameProgressManager* progress = nullptr;
    engine::Label* shadowsText = nullptr;
    engine::Label* shadowsToGetText = nullptr;
    engine::Label* shadowsBoostText = nullptr;
    engine::Node* errorGroup = nullptr;
    engine::Label* errorText = nullptr;
    engine::Node* awakeningPanel = nullptr;

    // 10 x sqrt(points / 10000): the shadows an awakening pays before the trophy factor.
    HugeNumber shadowsToGet() const;
    // shadows x 0.015 + 1.
    HugeNumber shadowsBoost() const;

    void Run();

    // Handlers bound in the scene.
    void Awakening();
    void OpenTab();
    void CloseTab();
    void CloseErrorPopup();
    void BoyTapsCount();

    engine::Sequence AwakeningAnim();

private:
    void Refuse(const std::string& message);
    std::string Tr(const char* key) const;
};
