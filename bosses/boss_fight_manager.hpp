#pragma once
// The thirteen boss fights, run by one component over the boss roster: each frame, while the
// boss screen or the fight canvas is open, every boss's status (health bar, death), time-out
// (reset of the attempt) and control (attacks, countdown, visibility) steps, in roster order.
// The fight state lives in the player record; what is here starts afresh with every launch.
#include <array>
#include <string>

#include "bosses/boss_roster.hpp"
#include "core/floating_numbers.hpp"
#include "engine/animator.hpp"
#include "engine/audio.hpp"
#include "engine/huge_number.hpp"
#include "engine/sequence.hpp"
#include "engine/widgets.hpp"

class IdleGame;
class BossScreenManager;
class UpgradeManager;
class SaveSystem;
class SkillTreeManager;
class FriendManager;
class PopupQueue;
class HealthRegenPopup;
class AttackVFX;
class BossUpgradesManager;

// The scene pieces of one fight.
struct BossFightScene {
    engine::Node* group = nullptr;      // the fight's canvas
    engine::Node* bossObj = nullptr;    // the boss figure
    engine::Node* attackButton = nullptr;
    engine::Slider* healthSlider = nullptr;
    engine::Slider* timeSlider = nullptr;
    engine::Label* timerText = nullptr;
    engine::Node* cooldownPanel = nullptr;  // nullptr for the Friend
    engine::Label* cooldownText = nullptr;
    engine::Animator* anim = nullptr;
    engine::Node* target = nullptr;     // on the figure: where the hit effects and bursts land
    engine::Node* numberLayer = nullptr;  // over the fight, still: the damage numbers float here
    engine::Node* modeText = nullptr;   // the attack mode's text; nullptr: no mode
};

// What one boss alone does in its fight, beyond its roster row (bosses/silence_skill.hpp): its
// file registers it in `mechanics` at its row, and the fight calls it at these points.
class BossMechanic {
public:
    virtual ~BossMechanic() = default;
    virtual void AttackStarted() {}   // its attack's overlay has started, before the animator's trigger
    virtual void AfterCountdown() {}  // each control step, after the countdown and before the clamp
    virtual void FightOpened() {}     // its fight has just opened
};

// The seconds the main shop's time boost adds to an attempt; 0 for a boss without one or
// without the shop.
float TimeBoostSeconds(const BossRow& boss, const PlayerData& data, const UpgradeManager* upgrade);

class BossFightManager : public engine::Component {
public:
    // Wired in the scene.
    IdleGame* game = nullptr;
    BossScreenManager* bossScreen = nullptr;
    PlayerData* data = nullptr;
    SaveSystem* gameData = nullptr;
    UpgradeManager* upgrade = nullptr;
    SkillTreeManager* skillTree = nullptr;
    FriendManager* friendManager = nullptr;
    PopupQueue* popups = nullptr;  // a victory's popups come one at a time
    BossUpgradesManager* bossUpgrades = nullptr;  // the fights' tab bar
    engine::Node* bossScreenGroup = nullptr;   // the boss screen
    engine::Node* bossFightsCanvas = nullptr;  // holds the thirteen fights
    engine::Node* header = nullptr;
    engine::Node* backHeader = nullptr;
    engine::Node* bossHeader = nullptr;  // the fight header
    engine::Node* mainGroup = nullptr;   // the main screen
    engine::Node* characterObj = nullptr;
    engine::Node* lfPopupSpawn = nullptr;  // where every regeneration popup appears
    engine::Prefab healthPopup;            // the regeneration popup (a HealthRegenPopup)
    std::array<engine::AudioSource*, kBossCount> fightMusic{};  // a fight's own music; nullptr: none
    std::array<AttackVFX*, 4> attackVFX{};
    std::array<BossFightScene, kBossCount> fights{};
    std::array<BossMechanic*, kBossCount> mechanics{};  // nullptr: the row says it all

    // Transient fight state.
    float attackCd = 0;  // the one attack timer of every boss; it carries over between fights
    std::array<bool, kBossCount> animStarted{};   // the death animation has played
    std::array<bool, kBossCount> attackMode{};    // fury, sick, curse, defense: toggled by each attack
    std::array<float, kBossCount> currentVelocity{};      // of the health bars
    std::array<float, kBossCount> timeCurrentVelocity{};  // of the time bars
    HugeNumber fearPerSecond{0.0};  // a tap damage term that grows every frame with the fourth fear upgrade

    // The taps (boss_tap.cpp): their burst and floating number, and where each boss bursts.
    engine::Prefab burstFx;
    engine::Prefab damageText;  // carries a PopupTextManager
    FloatingNumbers damageNumbers;

    // The damage of one tap on a boss, gathered from the whole game; changes nothing.
    HugeNumber MonstersDamage() const;
    // One tap on a living boss: the damage, weakened by its attack mode, its coins, counts and effects.
    void Attack(Boss boss);
    // The hit effect of a spawner drawn at random.
    void RandomHitEffect();
    // A burst at the boss's damage-number parent.
    void ParticleFx(int index);
    // A copy of the blood effect at that node's place; the scene binds it.
    void BloodFx(const engine::Prefab& blood, engine::Node& bloodPosition);

    void Update() override;

    // Opens the fight of the boss with that key ("longfingers" ... "friend"); an unknown key
    // still closes every screen and opens the empty fight canvas.
    void ReturnButton(const std::string& bossKey);
    // Leaves a fight for the main screen.
    void BackButton(const std::string& bossKey);
    // Leaves a fight's time-out panel for the main screen.
    void BackMenuCooldown();
    // Hides every fight canvas.
    void DisableAllBoss();
    const BossRow* openBoss = nullptr;  // the fight last opened; nullptr before any or for an unknown key

    // The per-boss steps of one frame.
    void Status(const BossRow& boss);
    void Cooldown(const BossRow& boss);
    void GroupControl(const BossRow& boss);
    void StatusPlayerBar(const BossRow& boss);

    // The time of an attempt, with the time perk and, for the first three, the time boost.
    float AttemptTime(const BossRow& boss) const;
    // "02 : 00" for 119.2 seconds left: the seconds left, plus one, as minutes and seconds.
    static void UpdateTimer(float currentTime, engine::Label* timerText);
    static std::string TimerText(float currentTime);
    // Shows one "+amount" popup at the shared spawn point.
    void GenerateHealthRegenText(float regenValue);

    // The sequences each attack and death starts.
    engine::Sequence Overlay(const BossRow& boss);
    engine::Sequence Regen(const BossRow& boss);
    engine::Sequence Transmutation(const BossRow& boss);  // the Witch and Dracula; nothing starts it
    engine::Sequence Death(const BossRow& boss);

private:
    BossFightScene& SceneOf(const BossRow& boss) { return fights[static_cast<size_t>(boss.index())]; }
    BossMechanic* MechanicOf(const BossRow& boss) const { return mechanics[static_cast<size_t>(boss.index())]; }
    void Visibility(const BossRow& boss);
    void AttackTimer(const BossRow& boss);
    void Countdown(const BossRow& boss);
    bool Covered(const BossRow& boss) const;
    void Clamp(const BossRow& boss);
    bool MayAttack(const BossRow& boss) const;
    void DeathStep(const BossRow& boss);
    void Payout(const BossRow& boss);
    void BackToMainScreen();
    bool RegenHolds(const BossRow& boss) const;

    std::array<bool, kBossCount> dying_{};  // its death sequence runs; one per death
};
