/*
 * Builds the nodes that screens are assembled from and keeps translated labels in step with the
 * chosen language. The builders rest on one another: MakeButton starts from Panel, Caption from
 * Text, and PendingScreen combines them. They return references into the scene, so callers place
 * and adjust the result afterwards. A caption's label starts empty, and the LocalizedText beside
 * it writes the words.
 */
#include "core/ui_kit.hpp"

#include "core/idle_game.hpp"
#include "engine/localization.hpp"

namespace ui {

// Comparing the language name on every update lets a label follow a switch without being told; the
// text is looked up again only when the name differs.
void LocalizedText::Update() {
    if (scene().Get<engine::Localization>().LanguageName() != language_) Refresh();
}

void LocalizedText::SetKey(const std::string& other) {
    // An unchanged key returns early, so callers may set it repeatedly without a new lookup.
    if (other == key) return;
    key = other;
    Refresh();
}

void LocalizedText::Refresh() {
    auto& loc = scene().Get<engine::Localization>();
    // Remembered even when the node has no Label, so Update does not retry on each pass.
    language_ = loc.LanguageName();
    if (auto* label = node().GetComponent<engine::Label>()) label->text = loc.Text(key);
}

// Both anchors meet in one point, so sizeDelta is the node's full size, and the centred pivot
// makes offset the distance from that point to the node's middle.
void At(engine::Node& node, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset) {
    node.rect.anchorMin = node.rect.anchorMax = anchor;
    node.rect.pivot = {0.5f, 0.5f};
    node.rect.sizeDelta = size;
    node.rect.anchoredPosition = offset;
}

// The anchors span the parent's width, so a width delta of 0 means full width. The pivot lies on
// the docked edge, 0 for the top and 1 for the bottom, so the height grows inwards.
void DockBar(engine::RectTransform& rect, bool top, float height) {
    const float edge = top ? 0.0f : 1.0f;
    rect.anchorMin = {0, edge};
    rect.anchorMax = {1, edge};
    rect.pivot = {0.5f, edge};
    rect.sizeDelta = {0, height};
}

engine::Node& Panel(engine::Scene& scene, engine::Node* parent, const std::string& name, engine::Color color,
                    float cornerRadius) {
    engine::Node& n = scene.CreateNode(name, parent);
    auto& image = n.AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return n;
}

engine::Label& Text(engine::Scene& scene, engine::Node* parent, const std::string& name, const std::string& text,
                    float size, engine::Color color, engine::FontFace font) {
    engine::Node& n = scene.CreateNode(name, parent);
    auto& label = n.AddComponent<engine::Label>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.font = font;
    return label;
}

engine::Label& Caption(engine::Scene& scene, engine::Node* parent, const std::string& name, const std::string& key,
                       float size, engine::Color color, engine::FontFace font) {
    engine::Label& label = Text(scene, parent, name, "", size, color, font);
    // The key is assigned directly because SetKey would look the text up at once.
    label.node().AddComponent<LocalizedText>().key = key;
    return label;
}

engine::Button& MakeButton(engine::Scene& scene, engine::Node* parent, const std::string& name,
                           std::function<void()> onClick, engine::Color color) {
    engine::Node& n = Panel(scene, parent, name, color, theme::kCorner);
    auto& image = *n.GetComponent<engine::Image>();
    image.outline = true;
    image.outlineColor = theme::kPanelEdge;
    image.raycastTarget = true;
    auto& button = n.AddComponent<engine::Button>();
    button.pressedColor = theme::kButtonPressed;
    button.onClick.AddListener(std::move(onClick));
    return button;
}

engine::TweenSpec IdTween(const std::string& id, engine::Node& target, engine::TweenKind kind, engine::Vec3 from,
                          engine::Vec3 to, float duration, engine::Ease ease, float delay) {
    engine::TweenSpec tween;
    tween.id = id;
    // The spec keeps the node's address, so the node must outlive its use.
    tween.target = &target;
    tween.kind = kind;
    tween.from = from;
    tween.to = to;
    tween.duration = duration;
    tween.ease = ease;
    tween.delay = delay;
    return tween;
}

engine::Button& BackButton(engine::Scene& scene, engine::Node* parent, IdleGame& game) {
    engine::Button& back = MakeButton(scene, parent, "ChangeTabs(main)", [&game] { game.ChangeTabs("main"); });
    // The middle sits 140 above the parent's bottom edge; at 130 tall, the button's lower edge is
    // 75 above it.
    ui::At(back.node(), {0.5f, 1}, {680, 130}, {0, -140});  // wide enough for the longest language on one line
    Caption(scene, &back.node(), "backText", "back", theme::kTextSize).node().rect.Stretch();
    return back;
}

engine::Node& PendingScreen(engine::Scene& scene, engine::Node* parent, IdleGame& game, const std::string& name,
                            const std::string& titleKey, const std::string& glyph) {
    engine::Node& screen = Panel(scene, parent, name, theme::kNight);
    screen.rect.Stretch();
    engine::Label& icon = Text(scene, &screen, "icon", glyph, 260, theme::kBloodRed, engine::FontFace::Symbol);
    ui::At(icon.node(), {0.5f, 0.36f}, {600, 360});
    engine::Label& title = Caption(scene, &screen, "title", titleKey, theme::kTitleSize, theme::kPaleText,
                                   engine::FontFace::Display);
    ui::At(title.node(), {0.5f, 0.52f}, {960, 140});
    engine::Label& line = Caption(scene, &screen, "pendingText", "pendingScreen", theme::kTextSize, theme::kDimText);
    ui::At(line.node(), {0.5f, 0.62f}, {860, 220});
    BackButton(scene, &screen, game);
    // Starts hidden, like the other screens that wait to be opened.
    screen.SetActive(false);
    return screen;
}

}  // namespace ui
