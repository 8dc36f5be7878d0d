// The arena run: the monster table, the rank gate, a monster's creation, the per-frame work,
// the tap, the automatic attack and the kill.
#include <cmath>

#include <fmt/format.h>

#include "arena/arena_item_catalogue.hpp"
#include "arena/arena_manager.hpp"
#include "arena/arena_shop_manager.hpp"
#include "arena/rank_manager.hpp"
#include "bosses/hit_effects.hpp"
#include "core/music_manager.hpp"
#include "core/notation.hpp"
#include "core/save_system.hpp"
#include "core/smooth_bar.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/tween.hpp"

namespace arena {

// Built once, on first use. The row number is the monster index used by current, bosses and the
// rank gate, so rows must keep their order. levelListIndex follows another order: row 0 here is
// row 2 there.
const std::array<RunMonster, kRunMonsters>& RunMonsters() {
    using S = SaveSystem;
    // clang-format off
    static const std::array<RunMonster, kRunMonsters> kTable = {{
        {"bagHead",                           true,  1e4,  1.09,  1.06,  &S::bagHeadLevel,         7,  2,  item::eternityMask},
        {"ghostTitleTutorialText",            true,  1e3,  1.08,  1.05,  &S::ghostLevel,           8,  0,  item::cloak},
        {"Saci",                              false, 9e3,  1.085, 1.055, &S::saciLevel,            7,  1,  item::cloak},
        {"ruler",                             true,  1e5,  1.07,  1.07,  &S::rulerLevel,           15, 4,  item::eternityMask},
        {"lordOfDreadlingsTitleTutorialText", true,  5e5,  1.06,  1.08,  &S::LordOfDreadlingLevel, 13, 3,  item::eternityMask},
        {"Kuchisake-onna",                    false, 1e6,  1.07,  1.09,  &S::kushisakeLevel,       15, 5,  item::dollHead},
        {"doctorPlague",                      true,  1e7,  1.08,  1.1,   &S::drPlagueLevel,        10, 6,  item::dollHead},
        {"Alchemist",                         true,  5e9,  1.08,  1.12,  &S::alchemistLevel,       12, 7,  item::evilPumpkin},
        {"Oni",                               false, 2e10, 1.09,  1.13,  &S::oniLevel,             10, 8,  item::evilPumpkin},
        {"Drekavac",                          false, 3e11, 1.1,   1.14,  &S::drekavacLevel,        12, 9,  item::evilPumpkin},
        {"Kraken",                            false, 1e13, 1.09,  1.15,  &S::krakenLevel,          10, 10, item::silenceMask},
        {"headlessMule",                      true,  2e15, 1.09,  1.15,  &S::mulelevel,            12, 11, item::silenceMask},
    }};
    // clang-format on
    return kTable;
}

int HighestMonsterFor(int rank) {
    struct Gate { int fromRank, highest; };
    // Tested from the highest rank down, and the first match wins: rank 12 fails 15, passes 10 and
    // allows monsters 0 to 6. Below rank 5 the limit is 2.
    static constexpr Gate kGates[] = {{30, kRunMonsters - 1}, {27, 10}, {25, 9}, {20, 8}, {15, 7}, {10, 6}, {5, 4}};
    for (const Gate& g : kGates)
        if (rank >= g.fromRank) return g.highest;
    return 2;
}

namespace {
// The minutes and seconds a timer shows.
std::tuple<int, int> TimerFigures(float currentTime) {
    // The added second makes a started second count in full: 59.2 left becomes 60.2 and shows as
    // 01 : 00.
    const float s = currentTime + 1;
    return {static_cast<int>(std::floor(s / 60)), static_cast<int>(std::fmod(s, 60.0f))};
}
}  // namespace

std::string TimerText(float currentTime) {
    const auto [minutes, seconds] = TimerFigures(currentTime);
    return fmt::format("{:02} : {:02}", minutes, seconds);
}

void Warn(engine::Tweens::Group& tweens, bool on) {
    if (on)
        tweens.Play();
    else
        tweens.Rewind();
}

// Searches for the tween by name on each call; per-frame work uses a group found beforehand, as
// Awake does.
void Warn(engine::Scene& scene, const std::string& tweenId, bool on) {
    engine::Tweens::Group tweens = scene.tweens().Find(tweenId);
    Warn(tweens, on);
}

}  // namespace arena

using arena::RunMonsters;

void ArenaManager::Awake() {
    isOpen = false;
    noTimeWarning_ = scene().tweens().Find("noTime");
    noHealthWarning_ = scene().tweens().Find("noHealth");
}

// Seconds added to each monster's own time. fateClockCount grows by one per 20 kills of the run,
// so after 40 kills with 3 clocks owned the clock's power counts 2 × 3 = 6 times.
float ArenaManager::TimeIncrease() const {
    float t = arena::GrimoireSeconds(*gameData);
    if (fateClockCount >= 1)
        t += shop->fateClockPower().ToFloat() * static_cast<float>(fateClockCount) * static_cast<float>(gameData->fateClock);
    return t;
}

void ArenaManager::DisableBosses(int index) {
    for (engine::Node* b : bosses) SetShown(b, false);
    if (index >= 0 && index < arena::kRunMonsters) SetShown(bosses[static_cast<size_t>(index)], true);
}

// An index above the rank's limit is drawn again rather than cut down to it, which would favour
// the highest monster. The loop can end at any rank because the limit is never below 2.
void ArenaManager::CreateNewBoss(int index) {
    auto& random = scene().Get<engine::Random>();
    while (index > arena::HighestMonsterFor(gameData->rank)) index = random.Range(0, maxRangeRand);
    if (index >= 0 && index < arena::kRunMonsters) {
        const arena::RunMonster& m = RunMonsters()[static_cast<size_t>(index)];
        current = index;
        bossName = m.nameIsKey ? scene().Get<engine::Localization>().Text(m.name) : std::string(m.name);
        DisableBosses(index);
        // Growth compounds over kills and levels: bagHead after 2 kills at level 1 has 10000 ×
        // 1.09² × 1.06, about 12594.
        maxHealth = HugeNumber(m.baseHealth) * HugeNumber::Pow(HugeNumber(m.perKill), defeatedMonsters_);
        maxHealth = maxHealth * HugeNumber::Pow(HugeNumber(m.perLevel), gameData->*m.level);
        // The shares of the orbs add up instead of compounding: at a power of 0.01, five orbs
        // would take off 5%.
        if (gameData->orb >= 1) maxHealth = maxHealth - maxHealth * (shop->orbPower() * HugeNumber(gameData->orb));
        // Time left over from the previous monster is not carried on; the clock and its maximum
        // start equal, so the bar starts full.
        maxTime = currentTime = TimeIncrease() + m.seconds;
        health = maxHealth;
    }
    if (bossNameText) bossNameText->text = bossName;
    canAddPoints = true;
}

void ArenaManager::Update() {
    const float dt = scene().time.deltaTime;
    // The clock also runs outside a fight, without effect: RewardManager ignores it unless the
    // fight is shown, and CreateNewBoss sets it anew.
    currentTime -= dt;
    if (Shown(fightScreen)) {
        AutoAttack();
        timerShown_.Write(timerText, arena::TimerFigures(currentTime), [&] { return arena::TimerText(currentTime); });
        if (healthBar) healthBar->SetValue(health / maxHealth);
        if (timeBar) timeBar->SetValue(HugeNumber(currentTime / maxTime));
        healthShown_.Write(healthText, {health, maxHealth, scene().Get<engine::Localization>().LanguageName()}, [&] {
            const Notation& notation = scene().Get<Notation>();
            return notation.Format(health, "F0") + "/" + notation.Format(maxHealth, "F0");
        });
        arena::Warn(noTimeWarning_, currentTime <= 0.25f * maxTime);
        arena::Warn(noHealthWarning_, health <= maxHealth * HugeNumber(0.25));
        health = health - shop->DamagePerSecond() * HugeNumber(dt);
        // Measures how long the current block of five kills takes; HealthManager reads it when
        // choosing whether to change the background.
        if (monstersCount <= 4) cooldown += dt;
        // Both are worked out anew from rewardAmount, so repeating them each frame adds nothing
        // twice. A rewardAmount of 5 gives a reward of 50, paid out doubled as 100 arena points,
        // and 5 blood points.
        Reward();
        BloodReward();
        // The run's track starts again whenever it has played out.
        if (MusicManager::audioSource && !MusicManager::audioSource->isPlaying())
            MusicManager::PlaySound(music == 0 ? "arena1" : "arena2");
    }
    // Kills are settled before the clock is judged: a monster that dies on the frame its time runs
    // out is replaced with a full clock, and the run goes on. The other way round, the run would
    // end there.
    HealthManager();
    RewardManager();
}

// Three taps' worth of damage a second, the same at any frame rate.
void ArenaManager::AutoAttack() {
    const bool on = gameData->isAuto;
    if (attackBtn) attackBtn->interactable = !on;
    if (autoText) autoText->text = scene().Get<engine::Localization>().Text(on ? "auto" : "autoOff");
    hexValue = on ? "#2E871A" : "#871A26";
    if (auto c = engine::ParseHtmlColor(hexValue)) newColor = *c;
    if (autoIcon) autoIcon->color = newColor;
    SetShown(autoVFX, on);
    if (!on) return;
    // In automatic mode this counts frames, not taps, so HealthManager's one-hit effect needs a
    // kill within the first such frame.
    hits += 1;
    health = health - shop->DamageManager() * HugeNumber(3 * scene().time.deltaTime);
    // Keeps the health line, written later in the same frame, from showing a negative number.
    if (health <= HugeNumber(0)) health = 0;
}

void ArenaManager::Attack() {
    if (gameData->isAuto || !Shown(fightScreen)) return;
    const HugeNumber damage = shop->DamageManager();
    // The kill waits for HealthManager in Update, so several taps before it still count as one
    // kill.
    health = health - damage;
    hits += 1;
    if (health <= HugeNumber(0)) health = 0;
    SoundManager::PlaySound("attackBoss");
    AttackVFX* vfx = attackVFX[static_cast<size_t>(scene().Get<engine::Random>().Range(0, 4))];
    if (vfx) vfx->PlayAttackVFX();
    if (sanityTarget) numbers.Show(scene(), sanityValueText, *sanityTarget, damage);
    for (engine::Node* b : bosses)
        if (b) scene().tweens().ScaleFromTo(*b, {1.12f, 1.12f, 1}, {1, 1, 1}, 0.3f, engine::Ease::OutBack);
}

void ArenaManager::BattleMode() {
    SoundManager::PlaySound("clickUI");
    gameData->isAuto = !gameData->isAuto;
}

// Settles at most one kill per call: pay, count, then bring the next monster. The order matters,
// since CreateNewBoss replaces current and reads the raised counters.
void ArenaManager::HealthManager() {
    prefabCd += scene().time.deltaTime;
    if (!(health <= HugeNumber(0)) || !Shown(fightScreen)) return;
    // Paid before the counters move, so the 100th kill still earns the old rate. From the next one
    // hundreds is 1 and adds twice the base earnings, three times in all before the item shares.
    ArenaPoints();
    canAddPoints = false;
    ++defeatedMonsters_;
    ++monstersCount;
    ++per20Monsters;
    ++hundredCount;
    // A kill by passive damage alone has no hits and qualifies too. The quarter second between
    // effects keeps quick kills from piling them up.
    if (hits <= 1 && prefabCd >= 0.25f && hitKillObj && target) {
        engine::Node& effect = scene().Instantiate(hitKillObj, target);
        scene().Destroy(effect, 1);
        prefabCd = 0;
    }
    hits = 0;
    if (per20Monsters >= 20) {
        per20Monsters = 0;
        ++fateClockCount;
    }
    auto& random = scene().Get<engine::Random>();
    if (monstersCount >= 5) {
        ++damageIncreaseCount;
        // Five kills in under 2 seconds leave the background alone, so a fast run does not keep
        // switching it.
        if (cooldown >= 2) {
            for (engine::Node* b : backgrounds) SetShown(b, false);
            SetShown(backgrounds[static_cast<size_t>(random.Range(0, 10))], true);
        }
        cooldown = 0;
        monstersCount = 0;
    }
    if (hundredCount >= 100) {
        hundredCount = 0;
        ++hundreds;
    }
    rankManager->ChangeRankPoints();
    scene().tweens().Restart("showBoss");
    rand = random.Range(0, maxRangeRand);
    CreateNewBoss(rand);
    // Uses current, not rand: CreateNewBoss may have drawn another index when rand was above the
    // rank's limit.
    if (engine::Node* b = bosses[static_cast<size_t>(current)]) {
        scene().tweens().KillTweensOn(*b);  // the last tap's bounce
        b->localScale = {1, 1, 1};
    }
    if (!gameData->isAuto) SoundManager::PlaySound("next");
    scene().tweens().Play("showBoss");
}

void ArenaManager::Fight() {
    SoundManager::PlaySound("clickUI");
    PayPending();  // a reward left uncollected is paid, never wiped
    // Must come before CreateNewBoss, whose health formula reads defeatedMonsters_; otherwise the
    // first monster would keep the last run's growth.
    ClearRun();
    ChangeGroup();
    SetShown(header, false);
    auto& random = scene().Get<engine::Random>();
    rand = random.Range(0, maxRangeRand);
    CreateNewBoss(rand);
    SetShown(fightScreen, true);
    MusicManager::PlaySound("stop");
    scene().tweens().Restart("showBoss");  // the first monster comes in as every later one
    // Taken once per run; the pit's blows use this figure until the next run starts.
    gameData->mythicalDreadlingDamage = shop->DamageManager();
    const int b = random.Range(0, 10);
    music = random.Range(0, 2);
    for (engine::Node* n : backgrounds) SetShown(n, false);
    SetShown(backgrounds[static_cast<size_t>(b)], true);
    MusicManager::PlaySound(music == 0 ? "arena1" : "arena2");
}

// Wipes the reward, so it must be paid first: PayPending adds it to the record before calling
// this. Health, clock and current are left for CreateNewBoss to set.
void ArenaManager::ClearRun() {
    rewardAmount = reward = bloodReward = 0;
    defeatedMonsters_ = monstersCount = damageIncreaseCount = per20Monsters = hundredCount = hundreds = fateClockCount = 0;
    hits = 0;
}
