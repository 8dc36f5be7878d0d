// The item shop: a price and a power line for every item, the 25 panels that open as bosses
// fall, the four pages and buying one unit at a time.
#include <algorithm>

#include "arena/arena_shop_manager.hpp"
#include "bosses/boss_roster.hpp"
#include "core/notation.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/math.hpp"

namespace arena {

bool PanelUnlocked(const PlayerData& data, const SaveSystem& record, int panel) {
    using S = SaveSystem;
    // Entry 0 is panel 16 and entry 8 is panel 24. Drekavac stands twice because panels 22 and 23
    // both open with that one achievement. A further panel needs its own entry here, or the lookup
    // below reads past the end.
    static constexpr int S::*kArena[] = {&S::achievBagHead, &S::achievRuler, &S::achievKushisake, &S::achievDoctor,
                                         &S::achievAlchemist, &S::achievOni, &S::achievDrekavac, &S::achievDrekavac,
                                         &S::achievKraken};
    if (panel < 0 || panel >= kShopPanels) return false;
    // The first panels open with the bosses in story order, the five after Silence's with Reflex.
    if (panel <= 15) {
        // The cap at Reflex's row makes the later panels of this range share that boss's
        // achievement instead of moving on to the next rows.
        const BossRow& boss = kBosses[static_cast<size_t>(std::min(panel, Roster(Boss::Reflex).index()))];
        return data.*boss.achievement == 1;
    }
    return record.*kArena[panel - 16] == 1;
}

}  // namespace arena

void ArenaShopManager::Start() {
    canBuy.fill(0);
    TextManager();
    ArrayManager();
    ManageItens();
}

// ArrayManager has to run before ManageItens, which shows or hides the panels by canBuy alone.
void ArenaShopManager::Update() {
    if (!shopGroup || !shopGroup->activeSelf()) return;
    TextManager();
    ArrayManager();
    ManageItens();
}

void ArenaShopManager::TextManager() {
    const std::string points = scene().Get<engine::Localization>().Text("arenaPoints");
    const Notation& notation = scene().Get<Notation>();
    for (int i = 0; i < arena::kItemCount; ++i) {
        if (auto* l = costText[static_cast<size_t>(i)]) l->text = "-" + notation.Format(GetCost(i), "F2") + " " + points;
        if (auto* l = powerText[static_cast<size_t>(i)]) l->text = PowerText(i);
    }
}

void ArenaShopManager::ArrayManager() {
    // The bool is stored as 1 or 0, and ManageItens takes only 1 as open.
    for (int k = 0; k < arena::kShopPanels; ++k) canBuy[static_cast<size_t>(k)] = arena::PanelUnlocked(*data, *gameData, k);
}

void ArenaShopManager::ManageItens() {
    for (size_t k = 0; k < canBuy.size(); ++k) {
        const bool open = canBuy[k] == 1;
        SetShown(bossItens[k], open);
        SetShown(buyBtns[k], open);
        // The notice is the opposite of the two groups above: it shows while the panel is locked.
        // The check comes first because node() is called through the pointer.
        if (bossText[k]) SetShown(&bossText[k]->node(), !open);
        hexValue = open ? "#FFFFFF" : "#000000";
        // If the text did not parse, newColor would keep its last value.
        if (auto c = engine::ParseHtmlColor(hexValue)) newColor = *c;
        if (itemImage[k]) {
            itemImage[k]->color = newColor;
            itemImage[k]->outline = open;
        }
    }
}

void ArenaShopManager::BuyUpgrades(int index) {
    if (index < 0 || index >= arena::kItemCount) return;
    // Negative for the items before the first locked one; they have no panel and need only the
    // points.
    const int panel = index - arena::kFirstLockedItem;
    const HugeNumber price = GetCost(index);
    // Points equal to the price are enough. The lock is read from the records again rather than
    // from canBuy, which is only as fresh as the last refresh.
    if (gameData->arenaPoints < price || (panel >= 0 && !arena::PanelUnlocked(*data, *gameData, panel))) {
        SoundManager::PlaySound("negative");
        return;
    }
    SoundManager::PlaySound("buy02");
    gameData->arenaPoints -= price;
    gameData->*arena::ArenaItems()[static_cast<size_t>(index)].count += 1;
    data->Save();
    gameData->SaveGameValues();
}

void ArenaShopManager::OpenItens(int index) {
    if (index < 0 || index >= arena::kShopPages) return;
    // All pages are hidden before the chosen one is shown; the other way round would hide that one
    // too. An index out of range has already returned, leaving the open page as it was.
    for (engine::Node* page : typeItem) SetShown(page, false);
    SetShown(typeItem[static_cast<size_t>(index)], true);
}
