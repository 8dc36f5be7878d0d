#pragma once
// Builders of the arena's screens, each beside its manager. The pages build inside the arena's
// canvas of the underworld hub, below the rank band and above the arena's tabs.
#include <functional>
#include <string>

#include "engine/scene.hpp"
#include "engine/widgets.hpp"

class ArenaManager;
class RankManager;
class InventoryManager;
class BossesReward;
class BossesLevelUp;
class ArenaShopManager;
class ArenaItensManager;
class ArenaBossFight;
class SmoothBar;
class SaveSystem;

namespace arena {
// The game's header and the rank band sit above the arena's pages, its tabs below them.
inline constexpr float kRankTop = 240;
inline constexpr float kArenaTop = 440;
inline constexpr float kArenaBottom = 1680;
}  // namespace arena

namespace arena {
// How a monster looks: its body glyph and tint, and what lurks beside it.
struct MonsterLook {
    const char* body;
    engine::Color tint;
    const char* accent;
    engine::Color accentTint;
};
}  // namespace arena

// A monster drawn of its glyphs in the rectangle, hidden; centred, so its bounce grows from the middle.
engine::Node& MonsterFigure(engine::Scene& scene, engine::Node& parent, const std::string& name,
                            const arena::MonsterLook& look, engine::Rect r);
// An arena monster by its run index.
engine::Node& MonsterFigure(engine::Scene& scene, engine::Node& parent, const std::string& name, int index, engine::Rect r);
// An invisible button over a rectangle: the place a tap strikes.
engine::Button& HitArea(engine::Scene& scene, engine::Node& parent, const std::string& name, engine::Rect r,
                        std::function<void()> onTap);
// An eased bar: a groove and a fill that a SmoothBar moves.
SmoothBar& EasedBar(engine::Scene& scene, engine::Node& parent, const std::string& name, engine::Rect r,
                    engine::Color fillColor);
// The arena bosses' page, their fight over the arena and the defeat panel over the main screen.
engine::Node& BuildArenaBosses(engine::Scene& scene, engine::Node& arena, engine::Node& mainCanvas, ArenaBossFight& fight);
// The arena's main page and the tabs under the pages.
void BuildArenaScreen(engine::Scene& scene, engine::Node& arenaCanvas, ArenaManager& arena);
// The run and the reward screen, over everything else of the arena.
void BuildArenaRun(engine::Scene& scene, engine::Node& arenaCanvas, ArenaManager& arena);
// The rank band: the card picture and title, the bar to the next rank, the two balances.
void BuildRankHeader(engine::Scene& scene, engine::Node& arena, RankManager& rank);
// The inventory: every item with the count owned; an owned one tells what it does.
engine::Node& BuildInventoryTab(engine::Scene& scene, engine::Node& arena, InventoryManager& inventory);
// The trophy list of the twelve Dreadlings.
engine::Node& BuildTrophyList(engine::Scene& scene, engine::Node& arena, BossesReward& reward);
// The item shop's four pages, with the item tab of the items' levels over them.
engine::Node& BuildItemShop(engine::Scene& scene, engine::Node& arena, ArenaShopManager& shop, ArenaItensManager& levels);
// The twins' pit: its page, its two monsters and the fight over them.
engine::Node& BuildMonstersPit(engine::Scene& scene, engine::Node& arena, SaveSystem& gameData);
// The twelve monsters' level list.
engine::Node& BuildMonsterLevels(engine::Scene& scene, engine::Node& arena, BossesLevelUp& levelUp);
