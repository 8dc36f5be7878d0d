#pragma once
// The few widget shapes every screen's builder uses, in the shared theme.
#include <functional>
#include <string>

#include "core/theme.hpp"
#include "engine/tween.hpp"
#include "engine/widgets.hpp"

class IdleGame;

namespace ui {

// A rectangle of that size centred on a point of its parent (fractions, (0,0) top-left), moved by offset.
void At(engine::Node& node, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset = {0, 0});
// A full-width bar of the given height along the top or the bottom edge of its parent.
void DockBar(engine::RectTransform& rect, bool top, float height);

// A label whose text is the current language's translation of key, kept up to date.
class LocalizedText : public engine::Component {
public:
    std::string key;
    void Start() override { Refresh(); }
    // Shows another key's text at once (a count's singular or plural).
    void SetKey(const std::string& other);
    void Update() override;

private:
    void Refresh();
    std::string language_;
};

engine::Node& Panel(engine::Scene& scene, engine::Node* parent, const std::string& name, engine::Color color,
                    float cornerRadius = 0);
engine::Label& Text(engine::Scene& scene, engine::Node* parent, const std::string& name, const std::string& text,
                    float size = theme::kTextSize, engine::Color color = theme::kPaleText,
                    engine::FontFace font = engine::FontFace::Sans);
// A label that shows a translation.
engine::Label& Caption(engine::Scene& scene, engine::Node* parent, const std::string& name, const std::string& key,
                       float size = theme::kTextSize, engine::Color color = theme::kPaleText,
                       engine::FontFace font = engine::FontFace::Sans);
// A rounded button; its node is named after the call it makes.
engine::Button& MakeButton(engine::Scene& scene, engine::Node* parent, const std::string& name,
                           std::function<void()> onClick, engine::Color color = theme::kButton);
// A tween registered under an id; the caller sets what else it needs.
engine::TweenSpec IdTween(const std::string& id, engine::Node& target, engine::TweenKind kind, engine::Vec3 from,
                          engine::Vec3 to, float duration, engine::Ease ease = engine::Ease::OutQuad, float delay = 0);
// A screen whose subsystem is not built yet: its title, a quiet line, and the way back.
engine::Node& PendingScreen(engine::Scene& scene, engine::Node* parent, IdleGame& game, const std::string& name,
                            const std::string& titleKey, const std::string& glyph);
// The button back to the main screen, at the bottom of a screen.
engine::Button& BackButton(engine::Scene& scene, engine::Node* parent, IdleGame& game);

}  // namespace ui
