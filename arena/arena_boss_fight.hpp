#pragma once
// The ten arena bosses behind the runs, fought in their fixed order once Reflex is dead: each
// opens at a lifetime sanity and an arena rank, and is a countdown in which only taps deal the
// arena tap damage. The first win over each moves the Friend to its own line.
#include <array>
#include <functional>
#include <string>

#include "arena/arena_boss_roster.hpp"
#include "core/floating_numbers.hpp"
#include "engine/huge_number.hpp"
#include "engine/scene.hpp"
#include "engine/widgets.hpp"

class ArenaManager;
class ArenaShopManager;
class AttackVFX;
class IdleGame;
class PlayerData;
class SaveSystem;
class SmoothBar;

class ArenaBossFight : public engine::Component {
public:
    // Wired in the scene.
    PlayerData* data = nullptr;
    SaveSystem* gameData = nullptr;
    IdleGame* game = nullptr;
    ArenaShopManager* shop = nullptr;
    ArenaManager* arenaManager = nullptr;
    std::function<void(int step)> changeTutorialProgress;  // the Friend's
    engine::Node* bossScreenGroup = nullptr;
    engine::Node* bossFightGroup = nullptr;
    engine::Node* group = nullptr;  // the selection panel; checked every frame it shows
    engine::Label* explanationText = nullptr;
    engine::Button* fightBtn = nullptr;
    std::array<engine::Node*, kArenaBossCount> bosses{};
    engine::Label* healthText = nullptr;
    engine::Label* bossNameText = nullptr;
    SmoothBar* healthBar = nullptr;
    SmoothBar* timeBar = nullptr;
    engine::Label* timerText = nullptr;
    engine::Node* defeatTab = nullptr;
    std::array<AttackVFX*, 4> attackVFX{};
    engine::Prefab sanityValueText;  // the floating damage number, a PopupTextManager
    engine::Node* sanityTarget = nullptr;
    FloatingNumbers numbers;

    // The fight; not saved: a fight left or lost starts again whole.
    std::string bossName;
    HugeNumber maxHealth{1}, health{1};
    float maxTime = 1, currentTime = 1;
    int bossIndex = 0;

    void Update() override;

    void Fight(int index);  // the argument is not read: the boss is the one BossControl picks
    void Attack();
    void Close();
    void BossControl();
    void CreateNewBoss(int index);
    void DisableBosses(int index);
    void BossManager();
    // The defeat panel's button.
    void CloseDefeat() { SetShown(defeatTab, false); }
};
