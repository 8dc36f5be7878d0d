/*
 * Runs an arena boss fight from the selection page to its outcome. While the page shows,
 * BossManager rewrites its text and button each frame; Fight then picks the boss and fills its
 * health and clock. Attack only lowers health, and Update counts the time down and settles the win
 * or the loss. Both outcomes go through Close first, which saves and returns to the main tab, and
 * only then is the win recorded or the defeat panel shown.
 */
#include "arena/arena_boss_fight.hpp"

#include "arena/arena_manager.hpp"
#include "arena/arena_shop_manager.hpp"
#include "arena/rank_manager.hpp"
#include "bosses/hit_effects.hpp"
#include "core/idle_game.hpp"
#include "core/music_manager.hpp"
#include "core/notation.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "core/smooth_bar.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/random.hpp"
#include "engine/tween.hpp"

namespace {
// Whether the boss before boss i still lives: Reflex before the first.
bool PreviousAlive(const PlayerData& data, const SaveSystem& record, int i) {
    // Reflex's flag sits in the first record, the ten bosses' flags in the second; i = 3 reads the
    // ruler's, at index 2.
    return i == 0 ? data.reflexIsAlive : record.*kArenaBosses[static_cast<size_t>(i - 1)].alive;
}
}  // namespace

void ArenaBossFight::Update() {
    if (group && group->activeInHierarchy()) BossManager();
    // The clock runs only while the fight is shown, so the selection page costs no time.
    if (!Shown(bossFightGroup)) return;
    currentTime -= scene().time.deltaTime;
    if (timerText) timerText->text = arena::TimerText(currentTime);
    if (healthBar) healthBar->SetValue(health / maxHealth);
    if (timeBar) timeBar->SetValue(HugeNumber(currentTime / maxTime));
    const Notation& notation = scene().Get<Notation>();
    if (healthText) healthText->text = notation.Format(health, "F0") + "/" + notation.Format(maxHealth, "F0");
    // Both warnings start at a quarter left: for Saci, 30 of 120 seconds.
    arena::Warn(scene(), "noTime", currentTime <= maxTime * 0.25f);
    arena::Warn(scene(), "noHealth", health <= maxHealth * HugeNumber(0.25));
    if (health <= HugeNumber(0)) {
        Close();
        const ArenaBossRow& boss = kArenaBosses[static_cast<size_t>(bossIndex)];
        // Tested before the flag is set below, so a boss brought back and beaten again does not
        // repeat its step. Oni, at index 6, sends 106.
        if (gameData->*boss.firstWin == 0 && changeTutorialProgress) changeTutorialProgress(kArenaBossFirstStep + bossIndex);
        gameData->*boss.firstWin = 1;
        gameData->*boss.alive = false;
        // Close has already saved, but before the win was written; without this second save the
        // victory would not be stored.
        data->Save();
        gameData->SaveGameValues();
    } else if (currentTime <= 0) {  // a blow that lands as the time runs out still wins
        Close();
        SetShown(defeatTab, true);
    }
}

void ArenaBossFight::BossManager() {
    const auto& tr = scene().Get<engine::Localization>();
    const Notation& notation = scene().Get<Notation>();
    for (int i = 0; i < kArenaBossCount; ++i) {
        const ArenaBossRow& boss = kArenaBosses[static_cast<size_t>(i)];
        // Only a living boss whose predecessor is dead gets past this. While Reflex and all ten
        // live, none does, and the text and button stay as they were.
        if (PreviousAlive(*data, *gameData, i) || !(gameData->*boss.alive)) continue;
        const HugeNumber need(boss.sanityAtLeast);
        const HugeNumber have = data->coinsCollected;
        const bool sanity = have >= need, rank = gameData->rank >= boss.rankAtLeast;
        const std::string missing = notation.Format(need - have, "F0") + " " + tr.Text("underworldText");
        const std::string rankLine = tr.Text("ArenaOfDreadlings") + ": " + tr.Text(std::string(boss.rankKey)) +
                                     std::string(boss.rankNumeral) + tr.Text("required");
        // With 4e89 sanity and rank 13, Saci's page shows only the missing 6e89; below rank 13 the
        // rank line follows after a blank line.
        std::string text = sanity && rank ? tr.Text("readyToFight") : sanity ? rankLine : rank ? missing : missing + "\n\n" + rankLine;
        if (explanationText) explanationText->text = text;
        if (fightBtn) fightBtn->interactable = sanity && rank;
    }
    // With the last boss dead the loop may write nothing, so the old text is cleared here;
    // ShutReason shows its own line only when this text is empty.
    if (!gameData->muleIsAlive) {
        if (explanationText) explanationText->text.clear();
        if (fightBtn) fightBtn->interactable = false;
    }
}

void ArenaBossFight::Fight(int) {
    // DamageManager adds the necklace's bonus per block counted here, so zero keeps a run's blocks
    // out of the boss fight.
    if (arenaManager) arenaManager->damageIncreaseCount = 0;
    BossControl();
    SetShown(bossScreenGroup, false);
    SetShown(bossFightGroup, true);
    CreateNewBoss(bossIndex);
    MusicManager::PlaySound("stop");  // the arena's menu theme gives way to the fight's own
}

void ArenaBossFight::BossControl() {
    for (int i = 0; i < kArenaBossCount; ++i) {
        const bool alive = gameData->*kArenaBosses[static_cast<size_t>(i)].alive;
        // If no boss qualifies, bossIndex keeps its earlier value.
        if (alive && (i == 0 || !(gameData->*kArenaBosses[static_cast<size_t>(i - 1)].alive))) bossIndex = i;
    }
}

void ArenaBossFight::CreateNewBoss(int index) {
    if (index >= 0 && index < kArenaBossCount) {
        const ArenaBossRow& boss = kArenaBosses[static_cast<size_t>(index)];
        bossName = boss.nameIsKey ? scene().Get<engine::Localization>().Text(std::string(boss.name)) : std::string(boss.name);
        DisableBosses(index);
        maxTime = currentTime = boss.seconds;
        maxHealth = health = HugeNumber(boss.health);
    }
    if (bossNameText) bossNameText->text = bossName;
}

void ArenaBossFight::DisableBosses(int index) {
    for (engine::Node* b : bosses) SetShown(b, false);
    if (index >= 0 && index < kArenaBossCount) SetShown(bosses[static_cast<size_t>(index)], true);
}

void ArenaBossFight::Attack() {
    if (!Shown(bossFightGroup)) return;
    const HugeNumber damage = shop->DamageManager();
    health = health - damage;
    // Stops at zero so that the bar and the text never show negative health.
    if (health <= HugeNumber(0)) health = 0;
    SoundManager::PlaySound("attackBoss");
    if (AttackVFX* vfx = attackVFX[static_cast<size_t>(scene().Get<engine::Random>().Range(0, 4))]) vfx->PlayAttackVFX();
    if (sanityTarget) numbers.Show(scene(), sanityValueText, *sanityTarget, damage);
    for (engine::Node* b : bosses)
        if (b) scene().tweens().ScaleFromTo(*b, {1.16f, 1.16f, 1}, {1, 1, 1}, 0.3f, engine::Ease::OutBack);
}

// Also the flee button's action: the boss stays alive in the record, and the next Fight refills
// its health and time.
void ArenaBossFight::Close() {
    SetShown(bossFightGroup, false);
    MusicManager::PlaySound("stop");
    game->ChangeTabs("main");
    SetShown(defeatTab, false);
    data->Save();
    gameData->SaveGameValues();
}
