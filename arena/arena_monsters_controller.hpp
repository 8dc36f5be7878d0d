#pragma once
// The twins' pit: a fight of its own beside the arena runs. Two monsters take turns; each blow
// deals the tap damage the last arena run started with. It pays, counts and saves nothing, and
// a monster whose time runs out simply stays.
#include <array>
#include <string>

#include "engine/huge_number.hpp"
#include "engine/scene.hpp"
#include "engine/widgets.hpp"

class SaveSystem;
class SmoothBar;

// One of the pit's monsters as the scene describes it: where it starts.
struct Enemy {
    std::string bossName;  // the translation key of its name
    HugeNumber maxHealth;
    float maxTime;
};

class ArenaMonstersController : public engine::Component {
public:
    // Wired in the scene.
    std::array<engine::Node*, 2> bosses{};
    std::array<Enemy, 2> enemyData{};
    SaveSystem* gameData = nullptr;
    engine::Label* healthText = nullptr;
    engine::Label* bossNameText = nullptr;
    engine::Label* timerText = nullptr;
    SmoothBar* healthBar = nullptr;
    SmoothBar* timeBar = nullptr;

    // The fight; its health starts at 0, so the first frame shown brings the first monster.
    std::string bossName;
    HugeNumber maxHealth{1};
    float maxTime = 1;
    float currentTime = 0;
    HugeNumber health{0};
    int rand = 0;

    void Update() override;
    void Attack();
    void HealthManager();
    void RestartBoss();
    void UpdateUI();
    void DisableBosses();
};

// The pit's page around the fight: while the fight has stepped back after a kill, the next
// monster waits with the button that starts its fight; and a line tells how hard blows land here.
class MonstersPit : public engine::Component {
public:
    ArenaMonstersController* fight = nullptr;
    SaveSystem* gameData = nullptr;
    engine::Node* faceButton = nullptr;
    engine::Label* strengthText = nullptr;

    void Update() override;
    // The button: the waiting monster's fight begins.
    void FaceIt();
};
