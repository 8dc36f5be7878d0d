/*
 * Drives the pit's fight and the page around it. While the fight's node is active, each frame runs
 * the clock down, redraws the bars and texts, and then looks for a kill. A kill prepares the next
 * monster and switches the node off, which makes the page show its button; pressing that switches
 * the node on again and the prepared fight begins.
 */
#include "arena/arena_monsters_controller.hpp"

#include "arena/arena_manager.hpp"
#include "core/notation.hpp"
#include "core/save_system.hpp"
#include "core/smooth_bar.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/random.hpp"
#include "engine/tween.hpp"

namespace {
// What the bars and the health line measure each monster against, whatever it starts with.
struct Measure {
    double health;
    float seconds;
};
constexpr Measure kMeasures[2] = {{500000, 40}, {1000000, 30}};
}  // namespace

void ArenaMonstersController::Update() {
    currentTime -= scene().time.deltaTime;
    if (timerText) timerText->text = arena::TimerText(currentTime);
    // Health starts from enemyData but is divided by the fixed measure, so a fresh monster need
    // not fill the bar: 250000 against 500000 would give 0.5.
    const float healthShare = maxHealth.ToFloat() != 0 ? health.ToFloat() / maxHealth.ToFloat() : 0;
    if (healthBar) healthBar->SetValue(HugeNumber(healthShare));
    if (timeBar) timeBar->SetValue(HugeNumber(maxTime != 0 ? currentTime / maxTime : 0));
    if (healthText) healthText->text = scene().Get<Notation>().Localize(health.ToString() + "/" + maxHealth.ToString());
    HealthManager();
}

void ArenaMonstersController::HealthManager() {
    if (!(health <= HugeNumber(0))) return;
    auto& tweens = scene().tweens();
    tweens.Restart("showBoss");
    // The draw is 0 or 1 and may repeat, so the same monster can come twice running.
    rand = scene().Get<engine::Random>().Range(0, 2);
    node().SetActive(false);
    SetShown(bosses[static_cast<size_t>(rand)], true);
    RestartBoss();
    UpdateUI();
}

void ArenaMonstersController::RestartBoss() {
    DisableBosses();
    const Enemy& e = enemyData[static_cast<size_t>(rand)];
    bossName = scene().Get<engine::Localization>().Text(e.bossName);
    maxHealth = e.maxHealth;
    maxTime = e.maxTime;
    currentTime = maxTime;
    health = maxHealth;
    if (bossNameText) bossNameText->text = bossName;
    scene().tweens().Play("showBoss");
}

// The monster's own asset set where it starts; these fixed values are what it is measured against.
void ArenaMonstersController::UpdateUI() {
    // Must follow RestartBoss: it replaces only the two maxima, leaving health and currentTime as
    // enemyData set them, and shows the monster that DisableBosses has just hidden.
    const Measure& m = kMeasures[static_cast<size_t>(rand)];
    maxHealth = HugeNumber(m.health);
    maxTime = m.seconds;
    SetShown(bosses[static_cast<size_t>(rand)], true);
}

// Only lowers health; the kill is settled by HealthManager in the next Update.
void ArenaMonstersController::Attack() { health = health - gameData->mythicalDreadlingDamage; }

void ArenaMonstersController::DisableBosses() {
    for (engine::Node* b : bosses) SetShown(b, false);
}

void MonstersPit::Update() {
    SetShown(faceButton, !fight->node().activeSelf());
    if (!strengthText) return;
    const std::string line = scene().Get<engine::Localization>().Text("pitStrength") + " " +
                             scene().Get<Notation>().Format(gameData->mythicalDreadlingDamage, "F0");
    if (strengthText->text != line) strengthText->text = line;
}

void MonstersPit::FaceIt() {
    SoundManager::PlaySound("clickUI");
    fight->node().SetActive(true);
}
