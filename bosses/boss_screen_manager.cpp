#include "bosses/boss_screen_manager.hpp"

#include "core/player_data.hpp"

// A boss waits for the one before it; the Friend comes once Reflex is dead.
bool BossScreenManager::Unlocked(const BossRow& boss) const {
    if (!(data->*boss.alive)) return false;
    if (boss.index() > 0 && data->*kBosses[static_cast<size_t>(boss.index() - 1)].alive) return false;
    return boss.unlockAt == 0 || data->coinsCollected >= HugeNumber(boss.unlockAt);
}

void BossScreenManager::Update() {
    if (!Shown(bossScreen)) return;
    bool any = false;
    for (const BossRow& boss : kBosses) {
        const bool open = Unlocked(boss);
        any = any || open;
        SetShown(entries[static_cast<size_t>(boss.index())], open);
    }
    SetShown(emptyText, !any);
}
