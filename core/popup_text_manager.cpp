#include "core/popup_text_manager.hpp"
#include "core/notation.hpp"

#include "core/idle_game.hpp"
#include "core/theme.hpp"
#include "core/utilities.hpp"
#include "engine/tween.hpp"

namespace {
IdleGame* GameManager(engine::Scene& scene) {
    engine::Node* n = scene.FindWithTag("GameManager");
    return n ? n->GetComponent<IdleGame>() : nullptr;
}
}  // namespace

void PopupTextManager::SetValueText(const HugeNumber& value) {
    IdleGame* game = GameManager(scene());
    if (!game || !text) return;
    text->text = Utilities::Monospace(scene().Get<Notation>().Format(value, "F0"), true);
}

void PopupTextManager::Start() {
    auto& tweens = scene().tweens();
    tweens.MoveTo(node(), node().localPosition + engine::Vec3{0, -risePixels, 0}, riseSeconds, engine::Ease::OutCubic, 0,
                  false, [this] { DestroyObj(); });
    tweens.FadeTo(node(), 0, riseSeconds * 0.6f, engine::Ease::Linear, riseSeconds * 0.4f);
}

// A warm number on a dark pill: it reads over the pale boy as well as over the dark room.
engine::Node& FloatingNumberPrefab(engine::Scene& scene, engine::Node* parent) {
    engine::Node& n = scene.CreateNode("sanityValueText", parent);
    n.rect.sizeDelta = {300, 84};
    n.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;  // the fade takes the pill along
    auto& pill = n.AddComponent<engine::Image>();
    pill.color = {theme::kNight.r, theme::kNight.g, theme::kNight.b, 0.72f};
    pill.cornerRadius = 42;
    pill.raycastTarget = false;
    auto& label = n.AddComponent<engine::Label>();
    label.font = engine::FontFace::Mono;
    label.fontSize = theme::kPopupSize;
    label.color = theme::kCandle;
    n.AddComponent<PopupTextManager>().text = &label;
    return n;
}
