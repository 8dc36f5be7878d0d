#pragma once
// Placing the arena's widgets by pixel rectangles of the 1080 × 1920 canvas, top-left based.
#include <functional>
#include <string>

#include "arena/screen_views.hpp"
#include "core/theme.hpp"
#include "core/ui_kit.hpp"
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

}  // namespace arena::view
