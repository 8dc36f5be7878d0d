// The side worlds' part of the scene: the underworld hub with its worlds, the monster shop and
// the skill tree, with their screens.
#include "app/subsystem_builders.hpp"
#include "bosses/boss_fight_manager.hpp"
#include "core/driver_hooks.hpp"
#include "core/idle_game.hpp"
#include "core/income_terms.hpp"
#include "core/player_data.hpp"
#include "core/music_manager.hpp"
#include "core/screen_table.hpp"
#include "engine/tween.hpp"
#include "worlds/monster_shop_manager.hpp"
#include "worlds/screen_views.hpp"
#include "worlds/side_world.hpp"
#include "worlds/skill_tree_manager.hpp"
#include "worlds/underworld_manager.hpp"

void BuildWorlds(SceneBuild& b) {
    engine::Scene& scene = b.scene;
    IdleGame& game = *b.game;
    auto& tweens = scene.tweens();

    UnderworldManager& underworld = *(b.underworld = &Manager<UnderworldManager>(scene, "UnderworldManager"));
    underworld.data = b.data;
    game.underworld = &underworld;
    auto& monsterShop = Manager<MonsterShopManager>(scene, "MonsterShopManager");
    monsterShop.data = b.data;
    auto& skillTree = Manager<SkillTreeManager>(scene, "SkillTreeManager");
    skillTree.data = b.data;
    b.bossFight->skillTree = &skillTree;
    skillTree.popups = b.popupQueue;

    ScreenTable& screens = *b.screens;
    BuildUnderworldScreen(scene, *b.canvas, game, underworld);
    // The hub shows the sanity header however it is entered: the worlds and the arena it leads to
    // hide it for their own.
    screens.Add({.id = "under", .canvas = underworld.underworldGroup, .title = "underworlds",
                 .header = kHeaderWithoutBack});
    // The cold grade stays off in the underworld.
    screens.OnOpen("under", [&game, &tweens] {
        SetShown(game.postP, false);
        tweens.Rewind("dark");
        tweens.Rewind("darkMain");
    });
    screens.OnLeave("under", [&game] { SetShown(game.postP, true); });
    screens.OnOpen("main", [&monsterShop] { monsterShop.CloseShop(); });

    // The two side worlds, one clicker over two tables, and the arena's screen beside the hub;
    // the hub opens them.
    auto world = [&](const SideWorldTable& table, const char* name) -> SideWorld& {
        SideWorld& w = Manager<SideWorld>(scene, name);
        w.table = &table;
        w.game = &game;
        w.data = b.data;
        w.gameData = b.gameData;
        w.boss = b.bossFight;
        w.underworld = &underworld;
        screens.Add({.id = table.id, .canvas = &BuildSideWorldScreen(scene, *b.canvas, w), .title = table.nameKey,
                     .header = kNoHeader, .scaleIn = false});
        return w;
    };
    SideWorld& dark = world(kDarkWorld, "DarkWorldManager");
    SideWorld& monster = world(kMonsterWorld, "MonsterWorld");
    // A world opens on its tap page.
    for (SideWorld* w : {&dark, &monster})
        screens.OnOpen(w->table->id, [w] { w->OpenOnTapPage(); });
    underworld.darkWorld = dark.canvas;
    underworld.monsterWorld = monster.canvas;
    engine::Node& arena = scene.CreateNode("arena", b.canvas);
    arena.rect.Stretch();
    arena.SetActive(false);
    underworld.arena = &arena;
    screens.Add({.id = "arena", .canvas = &arena, .title = "arenaWorld", .header = kNoHeader});

    screens.Add({.id = "monster", .canvas = &BuildMonsterShopScreen(scene, *b.canvas, game, monsterShop),
                 .title = "monsterShop"});
    screens.Add({.id = "prime", .canvas = &BuildSkillTreeScreen(scene, *b.canvas, game, skillTree), .title = "skillTree"});
    screens.OnOpen("prime", [&tweens] { tweens.Play("skilltreeTab"); });
    screens.OnLeave("prime", [&tweens] {
        tweens.Restart("skilltreeTab");
        tweens.Restart("tree_anim");
    });

    BuildSoulsPopup(scene, *b.overlay, skillTree);

    DriverHooks& hooks = scene.Get<DriverHooks>();
    hooks.beforeRecordReset.push_back([&data = *b.data, &monsterShop] {
        if (data.monsterUpgradeLevel01_isFirstTime) monsterShop.UpgradesLevel01();
    });
    hooks.beforeQuitSave.push_back([&underworld] {
        SetShown(underworld.underworldGroup, false);
        SetShown(underworld.monsterWorld, false);
    });
    scene.Get<IncomeTerms>().limboToDarkBoost = [&underworld] { return underworld.limboToDarkBoost(); };

    b.music->darkWorld = underworld.darkWorld;
    b.music->monsterWorld = underworld.monsterWorld;
    b.music->limbo = underworld.limbo;
    b.music->arena = underworld.arena;
}
