#include "worlds/underworld_manager.hpp"

#include <utility>

#include "core/idle_game.hpp"

void UnderworldManager::ChangeTabs(const std::string& id) {
    const std::pair<const char*, engine::Node*> pages[] = {
        {"limbo", limbo}, {"darkWorld", darkWorld}, {"monsterWorld", monsterWorld}, {"arena", arena}};
    for (const auto& [name, page] : pages) SetShown(page, false);
    for (const auto& [name, page] : pages)
        if (id == name) SetShown(page, true);
}
