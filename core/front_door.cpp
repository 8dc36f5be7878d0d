/*
 * Hands each manager the player records it works on and the nodes it shows or writes to. The order
 * matters: the header must already stand, since the boost's timer and caption are looked up inside
 * it, and the offer panels are built before the turns take their nodes. The random boost goes back
 * to the caller; the other managers made here stay reachable only through the scene.
 */
#include "core/front_door.hpp"

#include "core/dev_manager.hpp"
#include "core/front_door_views.hpp"
#include "core/idle_game.hpp"
#include "core/mobile_scene_return.hpp"
#include "core/offer_turns.hpp"
#include "core/player_reward_manager.hpp"
#include "core/random_upgrade.hpp"
#include "core/rate_manager.hpp"
#include "core/start_menu_manager.hpp"

namespace {
constexpr int kPopupCanvasOrder = 25;  // over the game's screens and transitions, under the title
}

RandomUpgrade& BuildFrontDoor(engine::Scene& scene, IdleGame& game, engine::Node& gameCanvas, StartMenuManager& startMenu,
                    SettingsManager& settings, OfferTurns& turns) {
    startMenu.gameGroup = &gameCanvas;
    BuildStartMenu(scene, game, startMenu, settings);

    engine::Node& popups = scene.CreateNode("PopupCanvas");
    popups.AddComponent<engine::Canvas>().sortingOrder = kPopupCanvasOrder;
    popups.rect.Stretch();

    RateManager& rate = RateManager::Instance(scene);
    rate.gameData = game.gameData;
    rate.rateBox = &BuildRateBox(scene, popups);
    rate.rateBox->gameData = game.gameData;

    auto& boost = scene.CreateNode("RandomUpgrade").AddComponent<RandomUpgrade>();
    boost.data = game.data;
    auto& reward = scene.CreateNode("PlayerRewardManager").AddComponent<PlayerRewardManager>();
    reward.data = game.data;
    // Both nodes are made by BuildHeader and found here by name alone, so renaming them there
    // breaks the link without a compile error.
    if (engine::Node* timer = game.sanitySecText ? game.sanitySecText->Find("sanityBoostTimer") : nullptr)
        reward.boostTimerText = timer->GetComponent<engine::Label>();
    reward.perSecondCaption = game.sanitySecText ? game.sanitySecText->Find("sanitySecTextCaption") : nullptr;
    BuildOfferPanels(scene, *turns.layer, boost, reward);
    boost.turns = reward.turns = &turns;
    // The list takes the pointers as they stand now, so these lines must follow the builders
    // above.
    turns.popups.push_back(boost.randomBoostTab);
    turns.popups.push_back(reward.popup);
    turns.popups.push_back(&rate.rateBox->node());

    auto& dev = scene.CreateNode("DevManager").AddComponent<DevManager>();
    dev.data = game.data;
    dev.gameData = game.gameData;
    scene.CreateNode("MobileSceneReturn").AddComponent<MobileSceneReturn>().game = &game;
    return boost;
}
