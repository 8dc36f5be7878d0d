#pragma once
// Placing the arena's widgets by pixel rectangles of the 1080 × 1920 canvas, top-left based.
#include <functional>
#include <string>

#include "arena/screen_views.hpp"
#include "core/popup_text_manager.hpp"
#include "core/theme.hpp"
#include "core/ui_kit.hpp"
#include "engine/tween.hpp"
#include "engine/widgets.hpp"

namespace arena::view {

inline engine::Node& Empty(engine::Scene& scene, engine::Node* parent, const std::string& name, engine::Rect r) {
    engine::Node& n = scene.CreateNode(name, parent);
    n.rect.Place({0, 0}, {r.w, r.h}, {r.x, r.y});
    return n;
}

inline engine::Node& Box(engine::Scene& scene, engine::Node* parent, const std::string& name, engine::Rect r,
                         engine::Color color, float corner = theme::kCorner) {
    engine::Node& n = ui::Panel(scene, parent, name, color, corner);
    n.rect.Place({0, 0}, {r.w, r.h}, {r.x, r.y});
    return n;
}

// A label with a fixed text, or a translation when key is given.
inline engine::Label& Line(engine::Scene& scene, engine::Node* parent, const std::string& name, engine::Rect r,
                           float size, engine::Color color, engine::TextAlign align, const std::string& key = "") {
    engine::Label& label = key.empty() ? ui::Text(scene, parent, name, "", size, color)
                                       : ui::Caption(scene, parent, name, key, size, color);
    label.alignment = align;
    label.node().rect.Place({0, 0}, {r.w, r.h}, {r.x, r.y});
    return label;
}

inline engine::Image& Picture(engine::Scene& scene, engine::Node* parent, const std::string& name,
                              const std::string& sprite, engine::Rect r, engine::Color tint = theme::kPaleText) {
    auto& image = Empty(scene, parent, name, r).AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = tint;
    return image;
}

inline engine::Button& ButtonAt(engine::Scene& scene, engine::Node* parent, const std::string& name, engine::Rect r,
                                std::function<void()> onClick, engine::Color color = theme::kButton) {
    engine::Button& b = ui::MakeButton(scene, parent, name, std::move(onClick), color);
    b.node().rect.Place({0, 0}, {r.w, r.h}, {r.x, r.y});
    return b;
}

// An arena page between the rank band and the tabs, hidden, with its title on top.
inline engine::Node& Page(engine::Scene& scene, engine::Node& arena, const std::string& name, const std::string& titleKey) {
    engine::Node& page = Empty(scene, &arena, name, {0, kArenaTop, engine::kCanvasWidth, kArenaBottom - kArenaTop});
    Line(scene, &page, "title", {40, 0, 1000, 90}, theme::kTitleSize * 0.8f, theme::kPaleText, engine::TextAlign::Center,
         titleKey)
        .font = engine::FontFace::Display;
    page.SetActive(false);
    return page;
}

// A screen-wide scrolling list below a title; rows go into the returned content node.
inline engine::Node& ScrollList(engine::Scene& scene, engine::Node* parent, engine::Rect r, float contentHeight) {
    engine::Node& view = Empty(scene, parent, "scrollRect", r);
    auto& scroll = view.AddComponent<engine::ScrollView>();
    engine::Node& content = Empty(scene, &view, "content", {0, 0, r.w, contentHeight});
    scroll.content = &content;
    return content;
}

// A node centred on the rectangle, so a scale tween grows it from the middle.
inline engine::Node& Stage(engine::Scene& scene, engine::Node* parent, const std::string& name, engine::Rect r) {
    engine::Node& n = Empty(scene, parent, name, {r.x + r.w / 2, r.y + r.h / 2, r.w, r.h});
    n.rect.pivot = {0.5f, 0.5f};
    return n;
}

// The tween under id that brings a monster in: it grows out of the dark.
inline void ShowBossTween(engine::Scene& scene, engine::Node& stage) {
    scene.tweens().Add(ui::IdTween("showBoss", stage, engine::TweenKind::Scale, {0.55f, 0.55f, 1}, {1, 1, 1}, 0.35f,
                                   engine::Ease::OutBack));
}

// The warning under id (the run's "noTime" and "noHealth"): the label throbs in blood until it
// is rewound to its rest.
inline void WarningPulse(engine::Scene& scene, engine::Label& label, const std::string& id) {
    engine::TweenSpec tint = ui::IdTween(id, label.node(), engine::TweenKind::Color, {}, {}, 0.35f, engine::Ease::InOutSine);
    tint.fromColor = label.color;
    tint.toColor = {0.95f, 0.18f, 0.16f, 1};
    engine::TweenSpec beat = ui::IdTween(id, label.node(), engine::TweenKind::Scale, {1, 1, 1}, {1.14f, 1.14f, 1}, 0.35f,
                                         engine::Ease::InOutSine);
    for (engine::TweenSpec* t : {&tint, &beat}) {
        t->loops = -1;
        t->yoyo = true;
        scene.tweens().Add(*t);
    }
}

// A fight's floating damage number: the game's number, warm against the monsters' pale and
// red, drawn small and scaled up, so that its fixed-width digits stand apart.
inline engine::Node& ArenaNumber(engine::Scene& scene, engine::Node* parent) {
    engine::Node& n = FloatingNumberPrefab(scene, parent);
    auto* label = n.GetComponent<engine::Label>();
    label->fontSize = 38;
    label->color = theme::kCandle;
    n.localScale = {1.6f, 1.6f, 1};
    return n;
}

// The floating numbers' layer over a whole fight screen.
inline engine::Node& NumberLayer(engine::Scene& scene, engine::Node& screen) {
    engine::Node& layer = scene.CreateNode("sanityTarget", &screen);
    layer.rect.Stretch();
    return layer;
}

}  // namespace arena::view
