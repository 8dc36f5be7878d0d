#include "core/popup_text_manager.hpp"

#include <algorithm>

#include "core/notation.hpp"

#include "core/idle_game.hpp"
#include "core/theme.hpp"
#include "core/utilities.hpp"
#include "engine/tween.hpp"

namespace {
constexpr float kGlyphWidth = 23;  // the fixed width Utilities::Monospace gives each character
constexpr float kPopupScale = 1.5f;  // 23 pixels hold a digit of the font size the number is drawn at
constexpr float kPillHeight = 56, kPillEnds = 56;

IdleGame* GameManager(engine::Scene& scene) {
    engine::Node* n = scene.FindWithTag("GameManager");
    return n ? n->GetComponent<IdleGame>() : nullptr;
}
}  // namespace

void PopupTextManager::SetValueText(const HugeNumber& value) {
    IdleGame* game = GameManager(scene());
    if (!game) return;
    SetText(scene().Get<Notation>().Format(value, "F0"));
}

void PopupTextManager::SetText(const std::string& digits) {
    if (!text) return;
    text->text = Utilities::Monospace(digits, true);
    // The pill hugs its digits, so a short number leaves its neighbours clear.
    const auto glyphs = std::count_if(digits.begin(), digits.end(), [](char c) { return (c & 0xC0) != 0x80; });
    node().rect.sizeDelta.x = static_cast<float>(glyphs) * kGlyphWidth + kPillEnds;
}

void PopupTextManager::Start() {
    auto& tweens = scene().tweens();
    tweens.MoveTo(node(), node().localPosition + engine::Vec3{0, -risePixels, 0}, riseSeconds, engine::Ease::OutCubic, 0,
                  false, [this] { DestroyObj(); });
    tweens.FadeTo(node(), 0, riseSeconds * 0.6f, engine::Ease::Linear, riseSeconds * 0.4f);
}

// A warm number on a dark pill: it reads over the pale boy as well as over the dark room. Drawn
// small and scaled up, so that its fixed-width digits stand apart instead of running together.
engine::Node& FloatingNumberPrefab(engine::Scene& scene, engine::Node* parent) {
    engine::Node& n = scene.CreateNode("sanityValueText", parent);
    n.rect.sizeDelta = {300, kPillHeight};
    n.localScale = {kPopupScale, kPopupScale, 1};
    n.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;  // the fade takes the pill along
    auto& pill = n.AddComponent<engine::Image>();
    pill.color = {theme::kNight.r, theme::kNight.g, theme::kNight.b, 0.72f};
    pill.cornerRadius = kPillHeight / 2;
    pill.raycastTarget = false;
    auto& label = n.AddComponent<engine::Label>();
    label.font = engine::FontFace::Mono;
    label.fontSize = theme::kPopupSize / kPopupScale;
    label.color = theme::kCandle;
    n.AddComponent<PopupTextManager>().text = &label;
    return n;
}
