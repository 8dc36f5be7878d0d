/*
 * Sells levels of the arena's monsters and shows their prices and earnings. Each Update copies the
 * levels from the second record into arrays and derives the figures from them; a purchase works on
 * those arrays and then writes the levels back and saves. The arrays must therefore be filled by
 * ArrayManager before anything is bought.
 */
#include "arena/bosses_level_up.hpp"

#include "arena/label_text.hpp"
#include "core/notation.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/tween.hpp"

namespace arena {

// Expands the shared monster list into one row per entry, in the list's order.
const std::array<ArenaMonster, kMonsterCount>& ArenaMonsters() {
#define HI_MONSTER_ROW(costName, earningsName, levelField, priceBase, priceGrowth, earningsBase, earningsGrowth, \
                       health, key, sprite)                                                                   \
    ArenaMonster{&SaveSystem::levelField, priceBase, priceGrowth, earningsBase, earningsGrowth, health, key, sprite},
    static const std::array<ArenaMonster, kMonsterCount> monsters = {{HI_ARENA_MONSTERS(HI_MONSTER_ROW)}};
#undef HI_MONSTER_ROW
    return monsters;
}

HugeNumber MonsterCost(int i, int level) {
    const ArenaMonster& m = ArenaMonsters()[static_cast<size_t>(i)];
    return HugeNumber(m.priceBase) * HugeNumber::Pow(HugeNumber(m.priceGrowth), level);
}

HugeNumber MonsterEarnings(int i, int level) {
    const ArenaMonster& m = ArenaMonsters()[static_cast<size_t>(i)];
    return HugeNumber(m.earningsBase) * HugeNumber::Pow(HugeNumber(m.earningsGrowth), level);
}

}  // namespace arena

namespace {

// Made from the same list as the table, so each index matches its row even after the list is
// reordered.
enum MonsterIndex : int {
#define HI_MONSTER_INDEX(costName, ...) costName##Index,
    HI_ARENA_MONSTERS(HI_MONSTER_INDEX)
#undef HI_MONSTER_INDEX
};

}  // namespace

// Defines the named getters, which read the level straight from the record instead of the arrays.
#define HI_MONSTER_DEFINITIONS(costName, earningsName, levelField, ...)                                     \
    HugeNumber BossesLevelUp::costName() const { return arena::MonsterCost(costName##Index, gameData->levelField); } \
    HugeNumber BossesLevelUp::earningsName() const {                                                        \
        return arena::MonsterEarnings(costName##Index, gameData->levelField);                               \
    }
HI_ARENA_MONSTERS(HI_MONSTER_DEFINITIONS)
#undef HI_MONSTER_DEFINITIONS

void BossesLevelUp::Update() {
    // Runs even while the screen is hidden, because BuyItem relies on these arrays; the texts can
    // wait.
    ArrayManager();
    if (!Shown(levelUpGroup)) return;
    WriteTexts();
}

void BossesLevelUp::ArrayManager() {
    for (int i = 0; i < kCount; ++i) {
        const auto& m = arena::ArenaMonsters()[static_cast<size_t>(i)];
        const size_t k = static_cast<size_t>(i);
        level[k] = gameData->*m.level;
        // The figures depend on nothing but the monster and its level, so the level is enough of a
        // key to keep them under.
        const Figures& f = figures_[k].Get(level[k], [&] {
            return Figures{arena::MonsterCost(i, level[k]), arena::MonsterEarnings(i, level[k]),
                           arena::MonsterEarnings(i, level[k] + 1)};
        });
        cost[k] = f.cost;
        earnings[k] = f.earnings;
        newEarnings[k] = f.newEarnings;
        powerValue[k] = m.healthGrowth;
    }
}

// The reverse of ArrayManager. It writes every level, not just the bought one, so stale arrays
// would overwrite the record.
void BossesLevelUp::NonArrayManager() {
    for (int i = 0; i < kCount; ++i)
        gameData->*arena::ArenaMonsters()[static_cast<size_t>(i)].level = level[static_cast<size_t>(i)];
}

void BossesLevelUp::WriteTexts() {
    const auto& tr = scene().Get<engine::Localization>();
    const Notation& notation = scene().Get<Notation>();
    const std::string& points = tr.Text("arenaPoints");
    const std::string& lvl = tr.Text("lvl");
    const std::string health = tr.Text("health") + ": +";
    for (size_t i = 0; i < static_cast<size_t>(kCount); ++i) {
        arena::SetText(costText[i], notation.Format(cost[i], "F2") + " " + points);
        arena::SetText(earningsText[i], notation.Format(earnings[i], "F2") + " -> " + notation.Format(newEarnings[i], "F2"));
        arena::SetText(levelText[i], lvl + ". " + std::to_string(level[i]));
        arena::SetText(powerText[i], health + notation.Format(powerValue[i], "F1") + "%");
    }
}

// BuyItem raises the level in the array alone; NonArrayManager must follow to carry it into the
// record, or the next ArrayManager would reload the old level.
void BossesLevelUp::BuyUpgrade(int index) {
    if (index >= 0 && index < kCount) BuyItem(index);
    NonArrayManager();
    data->Save();
    gameData->SaveGameValues();
}

void BossesLevelUp::BuyItem(int index) {
    if (index < 0 || index >= kCount) return;
    const size_t i = static_cast<size_t>(index);
    // Having exactly the price is enough: 50 points buy a level costing 50 and leave 0. A refusal
    // changes nothing but plays its sound.
    if (cost[i] > gameData->arenaPoints) {
        SoundManager::PlaySound("negative");
        return;
    }
    SoundManager::PlaySound("buy04");
    gameData->arenaPoints = gameData->arenaPoints - cost[i];
    level[i] += 1;
    data->Save();
    gameData->SaveGameValues();
}

// The tween is found by its id, so the word must match the one it was registered under.
void BossesLevelUp::SwitchPage() {
    scene().tweens().Restart("switchBoss", true);
    scene().tweens().Play("switchBoss");
}
