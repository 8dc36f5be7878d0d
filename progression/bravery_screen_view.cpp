// The bravery screen: what the next reset pays, the four bravery upgrades as rows, the reset
// button, the refusal popup and the panel over the reset.
#include "core/idle_game.hpp"
#include "engine/tween.hpp"
#include "progression/bravery_manager.hpp"
#include "progression/prestige_views.hpp"
#include "progression/screen_views.hpp"

// Builds the screen's nodes and hands their pointers to the manager, which fills in the texts left
// empty here. The button handlers hold the manager by reference, so it must outlive them.
void BuildBraveryScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, BraveryManager& bravery) {
    engine::Node& screen = ui::ProgressionScreen(scene, canvas, "bravery", "braveryUpgrades");
    bravery.bravery = &screen;
    bravery.game = &game;

    // Made before the candle-coloured label and set 4 units right and down of it, so it shows
    // behind as a dark edge. Both labels need the same text.
    engine::Label& outline = ui::Text(scene, &screen, "braveryToGetOutline", "", theme::kTextSize, theme::kNight,
                                      engine::FontFace::Display);
    outline.node().rect.Place({0.5f, 0}, {980, 100}, {4, 404});
    bravery.braveryToGetOutline = &outline;
    engine::Label& toGet = ui::Text(scene, &screen, "braveryToGetText", "", theme::kTextSize, theme::kCandle,
                                    engine::FontFace::Display);
    toGet.node().rect.Place({0.5f, 0}, {980, 100}, {0, 400});
    bravery.braveryToGetText = &toGet;
    // The driver restarts it whenever the screen opens.
    scene.tweens().Add(ui::IdTween("braveryUI", toGet.node(), engine::TweenKind::Scale, {0.85f, 0.85f, 1}, {1, 1, 1},
                                   0.35f, engine::Ease::OutBack));

    // The index ties a row's text, bar and buy id together, so their order must agree. It is
    // captured by value because the tap comes after the loop has ended. Rows start at 530, 775,
    // 1020 and 1265; a fifth would start at 1510 and run into the reset button at 1520.
    for (int i = 0; i < 4; ++i) {
        const ui::PriceRow row = ui::MakePriceRow(scene, &screen, "BuyUpgrade(" + std::to_string(i) + ")",
                                                  [&bravery, i] { bravery.BuyUpgrade(i); },
                                                  530 + 245 * static_cast<float>(i));
        bravery.costText[static_cast<size_t>(i)] = row.text;
        bravery.bars[static_cast<size_t>(i)] = row.bar;
    }

    engine::Button& reset = ui::MakeButton(scene, &screen, "Prestige", [&bravery] { bravery.Prestige(); }, theme::kBloodRed);
    reset.node().rect.Place({0.5f, 0}, {640, 110}, {0, 1520});
    ui::Caption(scene, &reset.node(), "prestigeText", "braveryResetButton", theme::kTextSize).node().rect.Stretch();
    ui::BackButton(scene, &screen, game);

    const ui::ErrorPopup popup = ui::MakeErrorPopup(scene, &screen, "errorGroup", "CloseErrorPopup",
                                                    [&bravery] { bravery.CloseErrorPopup(); }, "braveryPopup");
    bravery.errorGroup = popup.group;
    bravery.errorText = popup.text;
    // Its parent is the canvas and not the screen node, so hiding the screen alone does not hide
    // the panel.
    bravery.braveryPanel = &ui::MakeResetPanel(scene, &canvas, "braveryPanel", "braveryPanelText", "braveryAnim");
}

// Finds the two labels by node name under the header groups, so those groups must be built first.
// A missing group, node or label leaves a null pointer.
void ShowBraveryInHeader(IdleGame& game, BraveryManager& bravery) {
    const auto label = [](engine::Node* group, const char* name) -> engine::Label* {
        engine::Node* n = group ? group->Find(name) : nullptr;
        return n ? n->GetComponent<engine::Label>() : nullptr;
    };
    bravery.gemsText = label(game.braveryText, "gemsText");
    bravery.gemBoostText = label(game.braveryBoostText, "braveryBoostValue");
}
