/*
 * Answers two questions about an arena item from the second record: what its next unit costs and
 * how its power reads as a line of text. Both take the item's index, compute afresh and keep
 * nothing.
 */
#include "arena/arena_shop_manager.hpp"

#include "core/notation.hpp"
#include "core/save_system.hpp"
#include "engine/localization.hpp"

using arena::ArenaItems;
using arena::PowerText;

// A bad index returns before the record is read, so a 0 may mean "no such item" rather than a free
// one.
HugeNumber ArenaShopManager::GetCost(int index) const {
    if (index < 0 || index >= arena::kItemCount) return 0;
    return arena::ItemCost(*gameData, index);
}

// Shares are stored as fractions: a power of 0.05 is multiplied by 100 and shown as 5%. In the
// cases, PowerText before :: means the enum, since C++ skips the function of that name there.
std::string ArenaShopManager::PowerText(int index) const {
    const arena::ArenaItem& item = ArenaItems().at(static_cast<size_t>(index));
    const auto& tr = scene().Get<engine::Localization>();
    const Notation& notation = scene().Get<Notation>();
    const HugeNumber power = arena::ItemPower(*gameData, index);
    const std::string key = tr.Text(item.textKey);
    switch (item.text) {
        case PowerText::A: return "+" + notation.Format(power, "F2") + " " + key;
        case PowerText::B: return "+" + notation.Format(power * 100, "F2") + "% " + key;
        case PowerText::C:
            return "+" + notation.Format(power * 100, "F2") + "% " + tr.Text("arenaPoints") + " " + key;
        case PowerText::D:  // the grimoire's line states the seconds it gives, which its power does not
            return "+" + notation.Format(arena::GrimoireSeconds(*gameData), "F4") + "s " + key;
        case PowerText::E: return "+" + notation.Format(power, "F2") + "s " + key;
        case PowerText::F: return key + " " + notation.Format(power * 100, "F2") + "%";
    }
    return {};
}
