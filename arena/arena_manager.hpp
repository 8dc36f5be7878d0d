#pragma once
// The arena run: a timed survival fight against a stream of rank-gated monsters, each with its
// own health and timer; kills pay into the run's total, the first time-out ends the run, and the
// reward screen pays it out when collected. Also the switching among the arena's pages.
#include <array>
#include <string>

#include <tuple>

#include "core/cached_text.hpp"
#include "core/floating_numbers.hpp"
#include "core/screen_table.hpp"
#include "engine/huge_number.hpp"
#include "engine/scene.hpp"
#include "engine/tween.hpp"
#include "engine/widgets.hpp"

class IdleGame;
class PlayerData;
class SaveSystem;
class RankManager;
class ArenaShopManager;
class SmoothBar;
class AttackVFX;

namespace arena {

inline constexpr int kRunMonsters = 12;

// One arena monster as the run addresses it (0 bagHead .. 11 mule).
struct RunMonster {
    const char* name;      // a translation key when nameIsKey, else the shown name itself
    bool nameIsKey;
    double baseHealth;
    double perKill;        // health growth per kill earlier in the same run
    double perLevel;       // health growth per monster level
    int SaveSystem::*level;
    float seconds;
    int levelListIndex;    // its row in the monster level list, which pays its earnings
    int rarityItem;        // the item whose power adds a share of its earnings per unit owned
};

const std::array<RunMonster, kRunMonsters>& RunMonsters();

// The highest monster index a rank lets come; every index from rank 30 on.
int HighestMonsterFor(int rank);
// "MM : SS" of the seconds left, counted up to the next whole second.
std::string TimerText(float currentTime);
// A warning tween ("noTime", "noHealth") plays while its condition holds and rests at its start
// otherwise.
void Warn(engine::Tweens::Group& tweens, bool on);
void Warn(engine::Scene& scene, const std::string& tweenId, bool on);

}  // namespace arena

class ArenaManager : public engine::Component {
public:
    // Wired in the scene.
    IdleGame* game = nullptr;
    PlayerData* data = nullptr;
    SaveSystem* gameData = nullptr;
    RankManager* rankManager = nullptr;
    ArenaShopManager* shop = nullptr;

    // The arena's pages, one row per arena tab id: a table of the arena's own, since a change in
    // the scene's table closes every screen, the arena with it, and counts a screen change. A
    // page's row gives its canvas and what runs as it opens; every page shows the tabs and pops
    // in. The run and its reward are no pages, opened by the run alone: they close with them.
    ScreenTable pages;
    engine::Node* fightScreen = nullptr;  // shown while an arena run is under way
    engine::Node* rewardScreen = nullptr;
    engine::Node* header = nullptr;         // the rank band and the tabs
    std::array<engine::Node*, arena::kRunMonsters> bosses{};
    std::array<engine::Node*, 10> backgrounds{};
    engine::Label* healthText = nullptr;
    engine::Label* bossNameText = nullptr;
    engine::Label* timerText = nullptr;
    SmoothBar* healthBar = nullptr;
    SmoothBar* timeBar = nullptr;
    engine::Button* attackBtn = nullptr;
    engine::Image* autoIcon = nullptr;
    engine::Label* autoText = nullptr;
    engine::Node* autoVFX = nullptr;
    engine::Prefab hitKillObj;
    engine::Node* target = nullptr;
    std::array<AttackVFX*, 4> attackVFX{};
    engine::Prefab sanityValueText;  // the floating damage number, a PopupTextManager
    engine::Node* sanityTarget = nullptr;  // where the numbers float
    engine::Label* rewardText = nullptr;
    engine::Label* rewardArenaPointsText = nullptr;
    engine::Label* rewardBloodPointsText = nullptr;

    // The run state; none of it is saved.
    std::string bossName;
    HugeNumber maxHealth{1};
    HugeNumber health{1};
    float maxTime = 1;
    float currentTime = 0;
    int current = 0;  // the monster under way
    int rand = 0;
    int maxRangeRand = arena::kRunMonsters;
    int defeatedMonsters_ = 0;
    int monstersCount = 0;
    int damageIncreaseCount = 0;  // completed blocks of five kills in this run
    float cooldown = 0;
    int per20Monsters = 0;
    int fateClockCount = 0;
    int hundredCount = 0;
    int hundreds = 0;
    float hits = 0;
    float prefabCd = 0;
    bool canAddPoints = true;
    HugeNumber rewardAmount{0}, reward{0}, bloodReward{0};
    bool isOpen = false;
    std::string hexValue;
    engine::Color newColor{};
    int music = 0;  // the run's track, 0 or 1
    FloatingNumbers numbers;

    void Awake() override;
    void Update() override;
    // An ended run's reward is paid in the quit save too, as by every other way off its screen.
    void OnApplicationQuit() override { PayPending(); }

    // The buttons.
    void Fight();
    void Attack();
    void BattleMode();
    void ReturnButton();
    void CloseReward();
    void ChangeTabs(const std::string& id);

    void CreateNewBoss(int index);
    float TimeIncrease() const;
    void ArenaPoints();
    void Reward() { reward = rewardAmount * 10; }
    void BloodReward() { bloodReward = rewardAmount; }
    void RewardManager();
    // Closes every page, the run and the reward.
    void ChangeGroup();
    void DisableBosses(int index);
    // The ended run's reward screen over the main page.
    void ShowReward();
    // The arena is left: a run under way ends, an ended run's reward is paid, and the arena
    // will open on its main page.
    void LeaveArena();

private:
    // The main page without its pop-in, as the end of a run and the way out leave it.
    void BackToMainPage();
    void HealthManager();
    void AutoAttack();
    void PayPending();
    void ClearRun();

    // The run's texts and warnings as each frame writes and plays them.
    CachedText<std::tuple<int, int>> timerShown_;                          // minutes, seconds
    CachedText<std::tuple<HugeNumber, HugeNumber, std::string>> healthShown_;  // health, of, language
    engine::Tweens::Group noTimeWarning_, noHealthWarning_;
};
