#include "core/floating_numbers.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/popup_text_manager.hpp"
#include "engine/platform.hpp"
#include "engine/widgets.hpp"

namespace {
// Quick numbers take turns over three columns, the tap's own and one either side, a number's
// width and a little apart; a column's next number comes three taps later, by when the one
// before it has risen clear.
constexpr float kColumns[] = {0, -1, 1};
constexpr float kColumnGap = 1.08f;  // in the number's widths
}  // namespace

bool FloatingNumbers::TapPoint(const engine::Scene& scene, engine::Vec2& at) {
    const engine::Input& input = scene.input;
    if (!scene.Get<engine::Platform>().IsPhone()) {
        at = input.mousePosition();
        return true;
    }
    if (input.touchCount() == 0 || input.GetTouch(0).phase != engine::TouchPhase::Ended) return false;
    at = input.GetTouch(0).position;
    return true;
}

engine::Node* FloatingNumbers::Show(engine::Scene& scene, const engine::Prefab& popup, engine::Node& layer,
                                    const HugeNumber& value) {
    engine::Vec2 at;
    if (!popup || !TapPoint(scene, at)) return nullptr;
    return &ShowAt(scene, popup, layer, at, value);
}

engine::Node& FloatingNumbers::ShowAt(engine::Scene& scene, const engine::Prefab& popup, engine::Node& layer,
                                      engine::Vec2 at, const HugeNumber& value) {
    engine::Node& number = scene.Instantiate(popup, &layer);
    if (auto* text = number.GetComponent<PopupTextManager>()) text->SetValueText(value);  // it sizes the number
    return Place(number, layer, at);
}

engine::Node& FloatingNumbers::ShowAt(engine::Scene& scene, const engine::Prefab& popup, engine::Node& layer,
                                      engine::Vec2 at, const std::string& text) {
    engine::Node& number = scene.Instantiate(popup, &layer);
    if (auto* label = number.GetComponent<PopupTextManager>()) label->SetText(text);
    return Place(number, layer, at);
}

engine::Node& FloatingNumbers::Place(engine::Node& number, engine::Node& layer, engine::Vec2 at) {
    const float width = number.rect.sizeDelta.x * std::abs(number.localScale.x);
    // The row of columns moves in from the layer's edges so that every column stays whole
    // inside; a layer too narrow for three brings them closer.
    const engine::Rect area = layer.WorldRect();
    const float step = std::clamp((area.w - width) / 2, 0.0f, width * kColumnGap);
    const float edge = width / 2 + step;
    const float middle = area.w >= 2 * edge ? std::clamp(at.x, area.x + edge, area.x + area.w - edge) : area.x + area.w / 2;
    const float x = middle + kColumns[next_++ % std::size(kColumns)] * step;
    // Placed by its pivot from the layer's top-left corner, wherever the layer lies on the canvas.
    number.rect.anchorMin = number.rect.anchorMax = {0, 0};
    number.localPosition = {x - area.x, at.y - area.y, 0};
    return number;
}
