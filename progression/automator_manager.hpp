#pragma once
// The automators: three autobuyers, each buying one level of the first tier of a sanity shop
// family on its own at an interval that shortens with its level (0 to 21; at 21 every frame).
// Their levels are in the player record and outlast both prestiges; the tables, timers and
// switches below are made by StartAutomators and never saved. The driver calls StartAutomators at
// start-up and Run every frame; until StartAutomators has run the buttons find no tables and do
// nothing. An automatic buy that the shop would refuse (a short balance, a locked tier) is
// skipped without a sound: a helper that buys every frame must not sound a refusal every frame;
// nor does it write the record for each buy, which the autosave stores.
#include <array>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/scene.hpp"
#include "engine/widgets.hpp"

class PlayerData;
class IdleGame;
class UpgradeManager;

class AutomatorManager : public engine::Component {
public:
    // Wired in the scene.
    IdleGame* game = nullptr;
    PlayerData* data = nullptr;
    UpgradeManager* upgrade = nullptr;
    engine::Node* autoGroup = nullptr;  // the automators' screen
    std::vector<engine::Label*> costText;
    std::vector<engine::Image*> bars;
    std::vector<engine::Image*> buttonImg;
    std::vector<engine::Label*> buttonText;
    engine::Color green_;
    engine::Color red_;

    // Made by StartAutomators, indexed by automator id 0 to 2.
    std::vector<std::string> costDesc;
    std::vector<double> costs;
    std::vector<int> levels;
    std::vector<int> levelsCap;
    std::vector<float> intervals;
    std::vector<float> timer;
    std::vector<bool> isActive;

    void StartAutomators();
    void Run();
    void ArrayManager();

    // Price of each automator's next level.
    double costClick() const;
    double costProduction() const;
    double costDoubleClick() const;

    // Handlers bound in the scene.
    void BuyUpgrade(int id);
    void AutomatorStatus(int id);

    static constexpr int kCount = 3;
    static constexpr int kMaxLevel = 21;

private:
    // A row's text and its switch's caption are written only when what they show changes.
    void WriteRow(size_t i);
    struct RowState {
        int level = -1;
        bool active = false;
        std::string language;
    };
    std::array<RowState, kCount> shown_{};
};
