#pragma once
// The game driver: the one central component of the game scene. It owns no saved state; it
// holds the two player records and every screen manager, starts the game, runs the frame loop,
// autosaves and switches screens.
#include <array>
#include <string>
#include <vector>

#include "core/cached_text.hpp"
#include "core/floating_numbers.hpp"
#include "core/per_second_inputs.hpp"
#include "engine/huge_number.hpp"
#include "engine/scene.hpp"
#include "engine/tween.hpp"
#include "engine/widgets.hpp"

class PlayerData;
class SaveSystem;
class BraveryManager;
class AwakeningManager;
class UpgradeManager;
class OfflineManager;
class GameProgressManager;
class FriendManager;
class AchievManager;
class BossFightManager;
class UnderworldManager;
class RandomBoostClick;
struct ScreenRow;
struct DriverHooks;


class IdleGame : public engine::Component {
public:
    // Wired in the scene by the composition root. The later subsystems' work in the driver's
    // start-up and frame is registered with the DriverHooks service (core/driver_hooks.hpp); the
    // driver calls none of the later managers below, which are left here for the managers and
    // tests that reach one another through it.
    PlayerData* data = nullptr;
    SaveSystem* gameData = nullptr;
    OfflineManager* offline = nullptr;

    BraveryManager* bravery = nullptr;
    AwakeningManager* awakening = nullptr;
    UpgradeManager* upgrades = nullptr;
    GameProgressManager* progress = nullptr;
    FriendManager* friend_ = nullptr;  // "friend" is a keyword
    AchievManager* achievements = nullptr;
    BossFightManager* bossFight = nullptr;
    UnderworldManager* underworld = nullptr;

    // Header texts, kept up to date every frame.
    engine::Label* coinsText = nullptr;
    engine::Label* coinsPerSecText = nullptr;
    engine::Label* clickValueText = nullptr;
    engine::Label* sanityUpgradeText = nullptr;
    engine::Label* sanitySecUpgradeText = nullptr;

    // The header shows either the sanity side or the bravery side.
    engine::Node* brainIcon = nullptr;
    engine::Node* sanityText = nullptr;
    engine::Node* sanitySecText = nullptr;
    engine::Node* sanitySecIcon = nullptr;
    engine::Node* heartIcon = nullptr;
    engine::Node* braveryText = nullptr;
    engine::Node* braveryBoostText = nullptr;
    engine::Node* boostIcon = nullptr;

    engine::Node* postP = nullptr;
    engine::Node* sceneObjs = nullptr;
    engine::Node* settings = nullptr;
    engine::Node* tabDebug = nullptr;
    engine::Label* buttonsText = nullptr;
    engine::Node* header = nullptr;
    engine::Node* backHeader = nullptr;
    engine::Node* backHeaderUpgrade = nullptr;
    engine::Label* transitionText = nullptr;
    engine::Node* transitionPage = nullptr;
    engine::Node* transitionBG = nullptr;
    engine::Node* shadow = nullptr;
    engine::Node* creditsTab = nullptr;

    // Streak feedback: picture 6 of each set is the neutral one.
    engine::Image* feedbackImage = nullptr;
    std::array<std::string, 7> feebackSprites{};
    std::array<std::string, 7> feebackSpritesEn_US{};

    // The tap's effects and the random boosts, built with the main screen.
    engine::Prefab crit;                      // the critical-tap text
    engine::Node* critSpawn = nullptr;        // parent of the critical-tap texts
    engine::Prefab randClick;                 // the collectable boost object
    std::vector<engine::Node*> randSpawn;     // the ten places where boost objects appear
    std::vector<std::string> randSprite;      // the boost object's picture per kind, in kind order
    engine::Prefab sanityValueText;           // the floating number of a tap
    engine::Node* sanityTarget = nullptr;     // parent of the floating numbers
    engine::Prefab clickFx;                   // the burst of a tap
    engine::Node* clickTarget = nullptr;      // where a phone's burst appears

    // Own state; nothing here is saved, every launch starts from these values.
    float saveTime = 0;  // unscaled seconds since the last autosave
    float autoClickCount = 0;
    float clickCooldown = 0;
    float timeClicking = 0;
    int clickTimes = 0;
    float clickCountCooldown = 0;
    float clickCount = 0;
    float lastRequestedFrame = 0;
    // The Friend's lessons' latches (companion/driver_tutorial_hooks.cpp).
    bool inDialogue = false;  // latches until the next launch
    bool inTutorial = false;  // latches until the next launch (not the record's inTutorial)
    bool isOpen = false;      // the debug tab toggle
    int boostClone = 0;       // instance id of the boost object on screen; a destroyed one is none
    bool generate = false;    // a lucky tap asked for a boost object
    int randomNumber = 0;     // kind of the due or shown boost object, 0 to 4
    int randomSpawn = 0;      // place of the due boost object, 0 to 9
    float generateTime = 0;   // seconds since the last boost object appeared, while they are barred
    bool clickIsPressed = false;

    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    // Handlers bound in the scene.
    void RequestFullFrameRate();
    void OnResetSaveButton();
    void SaveGame();
    void AwakeReset();
    void CheatForNoobs(int index);
    void BrainClick();
    void BraveryClick();

    // Screen switching by id.
    void ChangeTabs(const std::string& id);
    void DisableAll();
    void ButtonsTab();
    void GoToSettings();
    void GoBackFromSettings();

    // The tap and the two income formulas.
    void Click();
    HugeNumber TotalClickValue();
    HugeNumber TotalCoinsPerSecond();
    // The sanity collected from which the underworld's boost multiplies the income per second:
    // the one way the sanity collected enters the income.
    static constexpr double kUnderworldBoostGate = 1e12;
    void RandomBoostManager();
    void RandomBoostsBool();
    void GenerateRandomBoostImage();
    void GenerateCritText();
    void ClickTexts();
    void OnDown();
    void OnUp();
    void GainSanity(int level);
    void ParticleFx();

private:
    FloatingNumbers tapNumbers_;
    // The income per second's part before the bosses' boosts, with what it was worked out from.
    PerSecondInputs perSecondInputs_;
    HugeNumber perSecondBeforeBosses_;
    bool perSecondKept_ = false;
    NumberText coinsShown_, perSecondShown_, perTapShown_;
    engine::Tweens::Group catIcon_;
    void ResetKey();
    void AgeTapTimers(float dt);
    void WriteHeaderTexts();
    void AddIncome(float dt);
    void AutoClick(float dt);
    void Autosave();
    void HoldWrites();  // both records' writes wait for each other (the quit's until it waits for them)
    DriverHooks& Hooks() const;
    engine::Node* MainScreen() const;
    void OpenScreen(const ScreenRow& row);
    void TransitionSet(const std::string& titleKey);
    void Title(const std::string& key);
    void ScaleIn(engine::Node* canvas);
    void PlayTransitionTweens();
    std::string Tr(const std::string& key) const;
    void ShowTapNumber();
    RandomBoostClick* BoostOnScreen() const;
};
