#include "core/floating_numbers.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/popup_text_manager.hpp"
#include "engine/platform.hpp"
#include "engine/widgets.hpp"

namespace {
// The fan, in sizes of the number (its width, its height) from the tap: the tap, then either
// side, then a row above; no two places overlap, so five quick numbers all stay readable.
constexpr engine::Vec2 kFan[] = {{0, 0}, {-1.05f, 0.5f}, {1.05f, -0.5f}, {-0.55f, -1.1f}, {0.55f, -1.6f}};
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
    const engine::Vec2 size{number.rect.sizeDelta.x * std::abs(number.localScale.x),
                            number.rect.sizeDelta.y * std::abs(number.localScale.y)};
    const engine::Vec2 place = kFan[next_++ % std::size(kFan)];
    const engine::Vec2 offset{place.x * size.x, place.y * size.y};
    // Placed by its pivot from the layer's top-left corner, wherever the layer lies on the canvas.
    number.rect.anchorMin = number.rect.anchorMax = {0, 0};
    const engine::Rect area = layer.WorldRect();
    const float half = size.x / 2;
    const float x = std::clamp(at.x + offset.x, area.x + half, std::max(area.x + half, area.x + area.w - half));
    number.localPosition = {x - area.x, at.y + offset.y - area.y, 0};
    if (auto* text = number.GetComponent<PopupTextManager>()) text->SetValueText(value);
    return number;
}
