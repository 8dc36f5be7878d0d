// The progression's part of the scene: bravery and awakening, the upgrade shop and its tap
// payouts, the game level and chapters, the bravery offer and the automators, with their screens.
#include "app/subsystem_builders.hpp"
#include "core/cached_text.hpp"
#include "core/driver_hooks.hpp"
#include "core/idle_game.hpp"
#include "core/income_terms.hpp"
#include "core/notation.hpp"
#include "core/offer_turns.hpp"
#include "core/player_data.hpp"
#include "core/popup_text_manager.hpp"
#include "core/remembered.hpp"
#include "core/screen_table.hpp"
#include "engine/localization.hpp"
#include "engine/tween.hpp"
#include "progression/automator_manager.hpp"
#include "progression/awakening_manager.hpp"
#include "progression/bravery_ads_manager.hpp"
#include "progression/bravery_manager.hpp"
#include "progression/game_progress_manager.hpp"
#include "progression/screen_views.hpp"
#include "progression/upgrade_manager.hpp"

namespace {

// Adds each screen as a row under an id and hangs its open and leave steps, where it has any, on
// the same id. The canvas and the upgrade and bravery managers must already be in b. The callbacks
// capture the objects themselves and not b, which is a local of BuildGameScene and gone by the
// time a screen opens.
void AddScreens(SceneBuild& b, AwakeningManager& awakening, AutomatorManager& automators) {
    engine::Scene& scene = b.scene;
    IdleGame& game = *b.game;
    BraveryManager& bravery = *b.bravery;
    ScreenTable& screens = *b.screens;
    auto& tweens = scene.tweens();

    screens.Add({.id = "upgrade", .canvas = &BuildUpgradeScreen(scene, *b.canvas, game, *b.upgrades), .title = "upgrade",
                 .header = kNoHeader});
    // The shop opens at its first card, the Bat, wherever a lesson or the wheel last left it; a
    // lesson that shows another card scrolls there after this.
    screens.OnOpen("upgrade", [&shop = *b.upgrades] {
        // Normalized position 1 is the top of the scroll range and 0 the bottom. A shop without a
        // scroll view opens as it is.
        if (shop.scrollRect) shop.scrollRect->SetVerticalNormalizedPosition(1);
    });

    BuildBraveryScreen(scene, *b.canvas, game, bravery);
    // The canvas is read from bravery.bravery, so the screen has to be built before this row is
    // added.
    screens.Add({.id = "bravery", .canvas = bravery.bravery, .title = "braveryUpgrades"});
    // Opening starts the tween from its beginning on each visit, and leaving rewinds it, so a
    // visit cut short does not resume halfway.
    screens.OnOpen("bravery", [&game, &tweens] {
        game.BrainClick();
        tweens.Restart("braveryUI");
        tweens.Play("braveryUI");
    });
    screens.OnLeave("bravery", [&game, &tweens] {
        game.BraveryClick();
        tweens.Rewind("braveryUI");
    });

    screens.Add({.id = "awakening", .canvas = &BuildAwakeningScreen(scene, *b.canvas, game, awakening),
                 .title = "AwakeningText", .header = kHeaderWithoutBack});
    // The shadow is hidden only while this screen is open. The two callbacks belong together:
    // without the second it would stay hidden after the first visit.
    screens.OnOpen("awakening", [&game] { SetShown(game.shadow, false); });
    screens.OnLeave("awakening", [&game] { SetShown(game.shadow, true); });

    BuildAutoScreen(scene, *b.canvas, game, automators);
    screens.Add({.id = "auto", .canvas = automators.autoGroup, .header = kHeaderAsItWas, .scaleIn = false,
                 .backKeyGoesHome = false});
}

// The progression's part of the driver's start-up, frame and reset key, and of the income sums.
void RegisterDriverWork(SceneBuild& b, AwakeningManager& awakening, AutomatorManager& automators) {
    // These references are what the hooks below capture. They name objects that outlive this
    // function, so capturing them by reference is sound, while a local pointer such as shop must
    // be copied into the closure.
    IdleGame& game = *b.game;
    PlayerData& data = *b.data;
    BraveryManager& bravery = *b.bravery;
    UpgradeManager& upgrades = *b.upgrades;
    GameProgressManager& progress = *b.progress;
    // Looked up by id, so AddScreens must have added the upgrade row first.
    engine::Node* shop = b.screens->Canvas("upgrade");
    const Notation& notation = b.scene.Get<Notation>();
    const engine::Localization& localization = b.scene.Get<engine::Localization>();
    DriverHooks& hooks = b.scene.Get<DriverHooks>();
    hooks.afterMainScreenShown.push_back([shop, &bravery] {
        SetShown(shop, false);
        SetShown(bravery.bravery, false);
    });
    hooks.beforeLoad.push_back([&bravery, &automators] {
        bravery.StartBravery();
        automators.StartAutomators();
    });
    hooks.afterResetKey.push_back([&bravery, &awakening] {
        bravery.Run();
        awakening.Run();
    });
    // The shop's header texts are made again only when their number or the language changes.
    hooks.afterTapTimers.push_back([&, shop, coinsShown = NumberText{}, perSecondShown = NumberText{}]() mutable {
        // Upgrades run on every call, with the shop open or closed; only the header texts wait
        // until its canvas is shown.
        upgrades.RunUpgrades();
        if (Shown(shop)) {
            upgrades.RunUpgradesUI();
            const std::string& language = localization.LanguageName();
            // The language is part of the key because the same number can read differently in
            // another one: on the number alone, a language switch with unchanged coins would leave
            // the old text standing.
            if (game.sanityUpgradeText)
                coinsShown.Write(game.sanityUpgradeText, {data.coins, language}, [&] { return notation.Format(data.coins, "F0"); });
            if (game.sanitySecUpgradeText) {
                // Worked out once, so the key and the text made from it hold the same value.
                const HugeNumber perSecond = game.TotalCoinsPerSecond();
                perSecondShown.Write(game.sanitySecUpgradeText, {perSecond, language},
                                     [&] { return notation.Format(perSecond, "F0") + "/s"; });
            }
        }
        // Outside the check for the shown shop, so automators and the count of points keep going
        // while it is closed.
        automators.Run();
        bravery.CountPointsToGet();
    });
    hooks.afterWipe.push_back([&progress] {
        progress.DisableBosses();
        progress.DisableObjects();
    });
    IncomeTerms& income = b.scene.Get<IncomeTerms>();
    // Both sums ask for these every frame; each is kept with the level it is for.
    income.tapBravery = [&bravery, power = Remembered<int, HugeNumber>{}]() mutable {
        // The level is read afresh on each call, and the power is worked out again only when it
        // has changed. Level 0 gives a factor of 1, level 2 gives 1.5 * 1.5 = 2.25.
        return power.Get(bravery.levels[0], [&] { return HugeNumber::Pow(HugeNumber(1.5), bravery.levels[0]); });
    };
    income.secondBravery = [&bravery, power = Remembered<int, HugeNumber>{}]() mutable {
        // The same scheme with a gentler base and its own remembered value: level 2 gives 1.1 *
        // 1.1 = 1.21.
        return power.Get(bravery.levels[1], [&] { return HugeNumber::Pow(HugeNumber(1.1), bravery.levels[1]); });
    };
    // Nothing is remembered here; each call asks the manager again.
    income.braveryBoost = [&bravery] { return bravery.TotalBraveryBoost(); };
}

}  // namespace

// Works in three passes: make the managers and point them at each other, build the screens that
// use them, then register the per-frame work and listeners. Each manager's links are set before
// any screen is built around it.
void BuildProgression(SceneBuild& b) {
    engine::Scene& scene = b.scene;
    IdleGame& game = *b.game;
    PlayerData& data = *b.data;

    // Stored in b as well as in a local reference, since AddScreens and RegisterDriverWork take
    // the manager from there.
    BraveryManager& bravery = *(b.bravery = &Manager<BraveryManager>(scene, "BraveryManager"));
    auto& awakening = Manager<AwakeningManager>(scene, "AwakeningManager");
    bravery.data = awakening.data = &data;
    bravery.awakening = &awakening;
    awakening.gameData = b.gameData;
    game.bravery = &bravery;
    game.awakening = &awakening;
    UpgradeManager& upgrades = *(b.upgrades = &Manager<UpgradeManager>(scene, "UpgradeManager"));
    upgrades.game = &game;
    upgrades.data = &data;
    upgrades.bravery = &bravery;
    upgrades.ghostValueText = FloatingNumberPrefab;
    game.upgrades = &upgrades;
    GameProgressManager& progress = *(b.progress = &Manager<GameProgressManager>(scene, "GameProgressManager"));
    progress.data = &data;
    progress.gameData = b.gameData;
    game.progress = awakening.progress = &progress;
    auto& braveryAds = Manager<BraveryAdsManager>(scene, "BraveryAdsManager");
    braveryAds.data = &data;
    braveryAds.game = &game;
    braveryAds.gameData = b.gameData;
    auto& automators = Manager<AutomatorManager>(scene, "AutomatorManager");
    automators.data = &data;
    automators.upgrade = &upgrades;

    BuildGameProgress(scene, game, progress);
    // Must come before RegisterDriverWork, which asks the table for the shop's canvas.
    AddScreens(b, awakening, automators);
    RegisterDriverWork(b, awakening, automators);
    ShowBraveryInHeader(game, bravery);
    // Every tap also counts towards the click-count payouts, whose amounts float up over the room.
    upgrades.ghostTarget = b.screens->Canvas("main");
    engine::Node* tapArea = scene.Find("MainCanvas/mainMenuGroup/Click");
    // One press calls DoubleClick once for each tier, from 0 to kTiers - 1. The tier is captured
    // by value because the loop variable is gone when a tap arrives. If the node or its button is
    // missing, no listener is added and the build goes on.
    if (auto* tap = tapArea ? tapArea->GetComponent<engine::Button>() : nullptr)
        for (int tier = 0; tier < UpgradeManager::kTiers; ++tier)
            tap->onClick.AddListener([&upgrades, tier] { upgrades.DoubleClick(tier); });
    // Built before its panel is put into the shared popups list below, which copies the pointer as
    // it stands at that moment.
    BuildBraveryOffer(scene, *b.offerTurns->layer, braveryAds);
    braveryAds.turns = b.offerTurns;
    b.offerTurns->popups.push_back(braveryAds.offerPanel);
}
