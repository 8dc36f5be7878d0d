#pragma once
// Widget shapes the progression screens share, in the game's theme.
#include <functional>
#include <string>

#include "core/ui_kit.hpp"

namespace ui {

// A screen canvas: the night ground, a title from a key, hidden until opened.
engine::Node& ProgressionScreen(engine::Scene& scene, engine::Node& canvas, const std::string& name,
                                const std::string& titleKey);

// A row with a price text over a fill bar, the whole row a button named after its call.
struct PriceRow {
    engine::Button* button;
    engine::Label* text;
    engine::Image* bar;
};
PriceRow MakePriceRow(engine::Scene& scene, engine::Node* parent, const std::string& name, std::function<void()> onClick,
                      float y);

// A refusal popup: a card with a message and a close button named after its call; hidden; its
// tween (a pop of the card) is registered under popupTween.
struct ErrorPopup {
    engine::Node* group;
    engine::Label* text;
};
ErrorPopup MakeErrorPopup(engine::Scene& scene, engine::Node* parent, const std::string& name,
                          const std::string& closeName, std::function<void()> onClose, const std::string& popupTween);

// The full-screen panel over a prestige reset, with a line from a key; hidden; its tween (a slow
// fade in) is registered under tween.
engine::Node& MakeResetPanel(engine::Scene& scene, engine::Node* parent, const std::string& name,
                             const std::string& textKey, const std::string& tween);

}  // namespace ui
