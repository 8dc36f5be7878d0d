#pragma once
// The souls skill tree (the driver's "prime" screen): the info panel of the skill last shown,
// buying it, the tree's bought marks and lock overlays, the zoom, the souls popup a boss death
// opens, and the tick that grows three skill counters. Its state is the record's; the tick
// cooldowns and the zoom live here and start over with every launch.
#include <array>
#include <string>

#include "engine/scene.hpp"
#include "engine/widgets.hpp"
#include "worlds/skill_tree_skills.hpp"

class PlayerData;
class PopupQueue;

class SkillTreeManager : public engine::Component {
public:
    static constexpr float kTickSeconds = 1;  // game seconds between two counter ticks

    // Wired in the scene.
    PlayerData* data = nullptr;
    engine::Node* primeGroup = nullptr;        // the screen; the tree's marks follow the record only while it is open
    engine::Label* skillName = nullptr;
    engine::Label* skillText = nullptr;
    engine::Label* skillPrice = nullptr;
    engine::Image* skillImage = nullptr;
    engine::Node* buyButton = nullptr;
    engine::Node* purchasedObj = nullptr;      // the "bought" mark of the info panel
    std::array<engine::Node*, kSkillCount> filters{};   // lock overlays, named in the skill table
    std::array<engine::Node*, kSkillCount> markers{};   // bought marks on the tree
    std::array<engine::Node*, kSkillCount> ready{};     // the glow of a skill that souls can buy now
    engine::Label* soulsText = nullptr;
    engine::Node* skillTab = nullptr;          // the info panel
    engine::Node* popupTab = nullptr;          // the souls popup
    engine::Label* soulsPopupText = nullptr;
    PopupQueue* popups = nullptr;              // the souls popup waits behind the boss's last words
    engine::Prefab soulFx;                     // the burst of a purchase

    std::string skill;  // key of the skill in the info panel; a purchase buys it
    bool isZoom = false;
    int scytheCooldown = 0;
    int hungryEyesCooldown = 0;
    int candleCooldown = 0;
    float tickTime = 0;  // game seconds towards the next tick

    void Start() override;
    void Update() override;

    // Shows a skill in the info panel; bound to the thirty skill buttons.
    void Skills(const std::string& key);
    // Buys the skill in the info panel; the argument is not used.
    void BuySkills(const std::string& skillName = {});
    // One tick of the three counters.
    void ScytheCount();
    void Zoom();
    // A boss death: adds the souls and shows the popup.
    void OpenSoulsPopup(float value);
    void CloseTab(engine::Node* obj);

    // Parent bought (the root has none) and the skill itself not.
    bool Open(int index) const;

private:
    void FillPanel(int index);
    void ShowTreeState();
    std::string language_;  // of the panel's texts
};
