// The arena's part of the scene: the arena, its shop's rules, the rank, the monster levels,
// the trophies, the inventory, the arena bosses and the arena's screens.
#include "app/subsystem_builders.hpp"
#include "arena/arena_boss_fight.hpp"
#include "arena/arena_items_manager.hpp"
#include "arena/arena_manager.hpp"
#include "arena/arena_shop_manager.hpp"
#include "arena/bosses_level_up.hpp"
#include "arena/bosses_reward.hpp"
#include "arena/inventory_manager.hpp"
#include "arena/rank_manager.hpp"
#include "arena/screen_views.hpp"
#include "companion/friend_manager.hpp"
#include "core/income_terms.hpp"
#include "core/music_manager.hpp"
#include "core/screen_table.hpp"
#include "worlds/underworld_manager.hpp"

void BuildArena(SceneBuild& b) {
    engine::Scene& scene = b.scene;
    auto& arena = Manager<ArenaManager>(scene, "ArenaManager");
    auto& arenaShop = Manager<ArenaShopManager>(scene, "ArenaShopManager");
    arenaShop.data = b.data;
    arenaShop.gameData = b.gameData;
    arenaShop.arenaManager = &arena;
    IncomeTerms& income = scene.Get<IncomeTerms>();
    income.daggerPower = [&arenaShop] { return arenaShop.daggerPower(); };
    income.candlePower = [&arenaShop] { return arenaShop.candlePower(); };
    income.stonePower = [&arenaShop] { return arenaShop.stonePower(); };
    income.robePower = [&arenaShop] { return arenaShop.robePower(); };

    auto& rank = Manager<RankManager>(scene, "RankManager");
    rank.gameData = b.gameData;
    rank.under = b.underworld;
    auto& levelUp = Manager<BossesLevelUp>(scene, "BossesLevelUp");
    levelUp.gameData = b.gameData;
    levelUp.data = b.data;
    auto& reward = Manager<BossesReward>(scene, "BossesReward");
    reward.data = b.data;
    reward.gameData = b.gameData;
    auto& inventory = Manager<InventoryManager>(scene, "InventoryManager");
    inventory.gameData = b.gameData;
    inventory.arenaManager = &arena;
    inventory.shop = &arenaShop;

    auto& itemLevels = Manager<ArenaItensManager>(scene, "ArenaItensManager");
    itemLevels.gameData = b.gameData;
    itemLevels.shop = &arenaShop;
    itemLevels.data = b.data;

    arena.game = b.game;
    arena.data = b.data;
    arena.gameData = b.gameData;
    arena.rankManager = &rank;
    arena.shop = &arenaShop;

    auto& bossFight = Manager<ArenaBossFight>(scene, "ArenaBossFight");
    bossFight.data = b.data;
    bossFight.gameData = b.gameData;
    bossFight.game = b.game;
    bossFight.shop = &arenaShop;
    bossFight.arenaManager = &arena;
    // The Friend is built after the arena: found when a first win needs it.
    bossFight.changeTutorialProgress = [&scene](int step) {
        if (auto* f = scene.FindObjectOfType<FriendManager>()) f->ChangeTutorialProgress(step);
    };

    engine::Node& canvas = *b.underworld->arena;
    BuildArenaScreen(scene, canvas, arena);
    BuildRankHeader(scene, canvas, rank);
    // The arena's pages beside its main one, each opened by the arena tab of its id.
    ScreenTable& pages = arena.pages;
    pages.Add({.id = "inventory",
               .canvas = &BuildInventoryTab(scene, canvas, inventory),
               .onOpen = {[&inventory] {
                   inventory.ArrayManager();
                   inventory.ItemManager();
               }}});
    pages.Add({.id = "history",
               .canvas = &BuildTrophyList(scene, canvas, reward),
               .onOpen = {[&reward] { reward.ClaimText(); }}});
    pages.Add({.id = "levels", .canvas = &BuildMonsterLevels(scene, canvas, levelUp)});
    pages.Add({.id = "shop", .canvas = &BuildItemShop(scene, canvas, arenaShop, itemLevels)});
    pages.Add({.id = "boss", .canvas = &BuildArenaBosses(scene, canvas, *b.canvas, bossFight)});
    pages.Add({.id = "pit", .canvas = &BuildMonstersPit(scene, canvas, *b.gameData)});
    BuildArenaRun(scene, canvas, arena);
    b.music->arenaFight = arena.fightScreen;
    b.music->arenaBossFight = bossFight.bossFightGroup;

    // The counts and the trophy locks as the arena opens.
    b.screens->OnOpen("arena", [&inventory, &reward] {
        inventory.ArrayManager();
        reward.UIManager();
    });
    // Leaving the arena by any way ends a run or a master's fight under way and pays an ended
    // run's reward; the arena opens on its main page next time.
    b.screens->OnLeave("arena", [&arena, &bossFight] {
        arena.LeaveArena();
        SetShown(bossFight.bossFightGroup, false);
    });
}
