/*
 * Turns boss achievements and trophy flags into lock covers, claim buttons and claimed marks, and
 * sends a claim back through the isClaimed copy, which ArrayManager must fill before
 * NonArrayManager writes it out whole.
 */
#include "arena/bosses_reward.hpp"

#include "core/player_data.hpp"
#include "core/save_system.hpp"

void BossesReward::Start() {
    ArrayManager();
    ClaimText();
}

void BossesReward::ArrayManager() {
    for (size_t i = 0; i < static_cast<size_t>(kCount); ++i) {
        const arena::Trophy& t = arena::Trophies()[i];
        defeatedBosses[i] = data->*t.beaten;
        isClaimed[i] = gameData->*t.claimed;
    }
}

void BossesReward::NonArrayManager() {
    for (size_t i = 0; i < static_cast<size_t>(kCount); ++i) gameData->*arena::Trophies()[i].claimed = isClaimed[i];
}

void BossesReward::UIManager() {
    ArrayManager();
    for (size_t i = 0; i < static_cast<size_t>(kCount); ++i) SetShown(blockObj[i], defeatedBosses[i] != 1);
}

void BossesReward::ClaimText() {
    ArrayManager();
    for (size_t i = 0; i < static_cast<size_t>(kCount); ++i) {
        SetShown(claim[i], !isClaimed[i]);
        SetShown(claimed[i], isClaimed[i]);
    }
}

void BossesReward::Buy(int index) {
    if (index < 0 || index >= kCount) return;
    ArrayManager();
    const size_t i = static_cast<size_t>(index);
    if (defeatedBosses[i] != 1 || isClaimed[i]) return;
    isClaimed[i] = true;
    // Writes all twelve flags; the other eleven go back as they were read at the top of this call.
    // This has to come before the saves below, or the new claim would not be in the record they
    // store.
    NonArrayManager();
    ClaimText();
    data->Save();
    gameData->SaveGameValues();
}
