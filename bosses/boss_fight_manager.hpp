#pragma once
// The boss fights: the fight canvas and the call that opens a fight. The thirteen fights
// themselves come with the boss fights subsystem.
#include <string>

#include "bosses/boss_roster.hpp"
#include "engine/scene.hpp"

class IdleGame;
class BossScreenManager;
class SkillTreeManager;

class BossFightManager : public engine::Component {
public:
    IdleGame* game = nullptr;
    BossScreenManager* bossScreen = nullptr;
    SkillTreeManager* skillTree = nullptr;  // a death pays its souls through its popup
    engine::Node* bossFightsCanvas = nullptr;  // shown exactly while a fight is open
    engine::Node* header = nullptr;
    engine::Node* backHeader = nullptr;

    // Opens the fight of the boss with that key ("longfingers" ... "friend").
    void ReturnButton(const std::string& bossKey);
    const BossRow* openBoss = nullptr;  // the fight last opened; nullptr before any or for an unknown key
};
