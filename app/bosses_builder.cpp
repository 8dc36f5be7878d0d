// The bosses' part of the scene: the boss screen and the boss fights, with the fight canvas.
#include "app/subsystem_builders.hpp"
#include "bosses/boss_fight_manager.hpp"
#include "bosses/boss_income_boosts.hpp"
#include "bosses/boss_lists.hpp"
#include "bosses/boss_progress_bar.hpp"
#include "bosses/boss_tutorial.hpp"
#include "bosses/boss_upgrades_manager.hpp"
#include "bosses/hit_effects.hpp"
#include "bosses/boss_screen_manager.hpp"
#include "bosses/dreadlings_upgrades.hpp"
#include "bosses/prefight_dialogue.hpp"
#include "core/popup_text_manager.hpp"
#include "bosses/screen_views.hpp"
#include "core/boss_lists.hpp"
#include "core/idle_game.hpp"
#include "core/income_terms.hpp"
#include "core/music_manager.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "core/screen_table.hpp"

void BuildBosses(SceneBuild& b) {
    engine::Scene& scene = b.scene;
    IdleGame& game = *b.game;
    PlayerData& data = *b.data;

    ScreenTable& screens = *b.screens;
    auto& bossScreen = Manager<BossScreenManager>(scene, "BossScreenManager");
    BossFightManager& bossFight = *(b.bossFight = &Manager<BossFightManager>(scene, "BossFightManager"));
    bossFight.game = &game;
    bossFight.popups = b.popupQueue;
    bossFight.bossScreen = &bossScreen;
    bossScreen.data = &data;
    bossScreen.gameData = b.gameData;
    bossScreen.bossFight = &bossFight;
    bossFight.data = &data;
    bossFight.gameData = b.gameData;
    bossFight.upgrade = b.upgrades;
    bossFight.header = game.header;
    bossFight.backHeader = game.backHeader;
    bossFight.mainGroup = screens.Canvas("main");
    bossFight.characterObj = game.sceneObjs;
    game.bossFight = &bossFight;
    FillBossLists(scene.Get<BossLists>());
    IncomeTerms& income = scene.Get<IncomeTerms>();
    income.tapBossBoosts = AddBossTapBoosts;
    income.secondBossBoosts = AddBossSecondBoosts;

    engine::Node& bossRoom = BuildBossScreen(scene, *b.canvas, game, bossScreen);
    screens.Add({.id = "boss", .canvas = &bossRoom, .title = "bossRoom"});
    // The note tab until the Friend is beaten, the arena's entry after.
    screens.OnOpen("boss", [&bossScreen, &data] {
        const bool friendAlive = data.friendIsAlive;
        for (engine::Node* n : {bossScreen.defautBg, bossScreen.postItTab}) SetShown(n, friendAlive);
        SetShown(bossScreen.arenaTab, !friendAlive);
    });
    // Every screen change, a fight's death included, closes the splash arts and ends Silence's
    // doubled time (a fight that opens sets its own scale after the change).
    screens.OnLeave("boss", [&bossScreen] {
        bossScreen.CloseSplashArt();
        bossScreen.scene().time.timeScale = 1;
    });

    bossFight.bossScreenGroup = &bossRoom;
    // The bar towards the next boss lives on the main screen and runs while it is shown.
    auto& progressBar = *(b.bossProgressBar =
                              &scene.CreateNode("BossProgressBar", bossFight.mainGroup).AddComponent<BossProgressBar>());
    progressBar.data = &data;
    progressBar.gameData = b.gameData;
    progressBar.node().rect.Stretch();
    BuildBossProgressBar(scene, progressBar.node(), progressBar);
    BuildBossFightScreen(scene, *b.fightCanvas, bossFight);
    b.music->bossFights = bossFight.bossFightsCanvas;
    auto& tabs = Manager<BossUpgradesManager>(scene, "BossUpgradesManager");
    tabs.data = &data;
    tabs.bossFight = &bossFight;
    bossFight.bossUpgrades = &tabs;
    BuildBossTabBar(scene, *bossFight.bossFightsCanvas, tabs, bossFight);
    // The lesson over the first fight; built after the fights so it lies over them.
    auto& tutorial = Manager<BossTutorial>(scene, "BossTutorial");
    tutorial.data = &data;
    tutorial.bossGroup = bossFight.fights[static_cast<size_t>(Boss::Longfingers)].group;
    BuildBossTutorial(scene, *b.fightCanvas, tutorial);
    // Every screen change closes Longfingers's fight.
    screens.CloseWithScreens(bossFight.fights[static_cast<size_t>(Boss::Longfingers)].group);
    // The fights with their own music.
    for (const BossRow& boss : kBosses) {
        if (boss.fightMusic.empty()) continue;
        const std::string clip(boss.fightMusic);
        auto& music = scene.CreateNode(clip, &bossFight.node()).AddComponent<engine::AudioSource>();
        music.clip = scene.audio().Load(clip);
        music.loop = true;
        bossFight.fightMusic[static_cast<size_t>(boss.index())] = &music;
    }
    // Each attack button taps its boss, and the boss bleeds where the blow lands; the taps burst
    // and float their number as the main screen's do.
    for (const BossRow& boss : kBosses) {
        BossFightScene& fight = bossFight.fights[static_cast<size_t>(boss.index())];
        if (auto* button = fight.attackButton->GetComponent<engine::Button>()) {
            button->onClick.AddListener([&bossFight, id = boss.id] { bossFight.Attack(id); });
            button->onClick.AddListener([&bossFight, &fight] { bossFight.BloodFx(BloodPrefab, *fight.target); });
        }
    }
    bossFight.burstFx = game.clickFx;
    bossFight.damageText = FloatingNumberPrefab;
    // The first three fights offer a talk on a first attempt, under the fights' tab bar.
    for (const DialogueRow& row : kDialogues) {
        auto& talk = Manager<BossDialogue>(scene, std::string(row.component).c_str());
        talk.row = &row;
        talk.data = &data;
        BuildPrefightDialogue(scene, bossFight, talk);
    }
    auto& shop = Manager<DreadlingsUpgrades>(scene, "DreadlingsUpgrades");
    shop.data = &data;
    shop.bossFight = &bossFight;
    BuildBossShop(scene, tabs, shop);
    // The four hit effects a tap picks from.
    for (size_t i = 0; i < bossFight.attackVFX.size(); ++i) {
        auto& vfx = scene.CreateNode("attackVFX" + std::to_string(i), &bossFight.node()).AddComponent<AttackVFX>();
        vfx.attackPrefab = HitEffectPrefab(static_cast<int>(i));
        bossFight.attackVFX[i] = &vfx;
    }
}
