#pragma once
// The bravery points offer: after a random wait of 120 to 449 seconds of game time a small panel
// offers free bravery points, more the further the player has come; its gift button adds them,
// its close button does not, and both start a new wait. Nothing of it is saved.
#include "engine/huge_number.hpp"
#include "engine/scene.hpp"
#include "engine/widgets.hpp"

class PlayerData;
class OfferTurns;
class SaveSystem;
class IdleGame;

class BraveryAdsManager : public engine::Component {
public:
    // Wired in the scene.
    PlayerData* data = nullptr;
    OfferTurns* turns = nullptr;  // the offer opens only in its turn
    IdleGame* game = nullptr;
    SaveSystem* gameData = nullptr;
    engine::Node* offerPanel = nullptr;
    engine::Label* offerValueText = nullptr;

    float rand = 0;   // the current wait, whole seconds
    float timer = 0;  // seconds waited so far
    bool canShowTab = false;
    HugeNumber braveryPoints;

    void Start() override;
    void Update() override;

    void TextValue();
    void GetBraveryPoints();

    // Handlers bound in the scene.
    void GetBoost();
    void CloseTab();

    // The amount the offer grants now.
    HugeNumber OfferAmount() const;

private:
    void Rearm();
};
