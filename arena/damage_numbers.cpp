#include "arena/damage_numbers.hpp"

#include <algorithm>

#include "core/popup_text_manager.hpp"
#include "engine/platform.hpp"
#include "engine/widgets.hpp"

namespace arena {

bool DamageNumbers::Show(engine::Scene& scene, const engine::Prefab& popup, engine::Node* parent, const HugeNumber& value) {
    if (!popup) return false;
    const engine::Input& input = scene.input;
    engine::Vec2 at;
    if (scene.Get<engine::Platform>().IsPhone()) {
        if (input.touchCount() == 0 || input.GetTouch(0).phase != engine::TouchPhase::Ended) return false;
        at = input.GetTouch(0).position;
    } else {
        at = input.mousePosition();
    }
    // Each column a little higher or lower too, so neighbours never line up in one row.
    struct Column { float x, y; };
    static constexpr Column kColumns[] = {{0, 0}, {-1, 45}, {1, -45}};
    const Column c = kColumns[next_];
    next_ = (next_ + 1) % static_cast<int>(std::size(kColumns));
    // The number sits by its top-left anchor in the layer, which may lie anywhere on the canvas.
    const engine::Rect area = parent ? parent->WorldRect() : engine::Rect{0, 0, engine::kCanvasWidth, engine::kCanvasHeight};
    const float x = std::clamp(at.x + c.x * kColumnStep, area.x + kMargin, area.x + area.w - kMargin);
    engine::Node& number = scene.Instantiate(popup, parent);
    number.rect.anchorMin = number.rect.anchorMax = {0, 0};
    number.localPosition = {x - area.x, at.y + c.y - area.y, 0};
    if (auto* text = number.GetComponent<PopupTextManager>()) text->SetValueText(value);
    return true;
}

}  // namespace arena
