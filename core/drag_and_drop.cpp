/*
 * Eases the dragged node towards the pointer and gives it a short scale bounce when the drag
 * begins.
 */
#include "core/drag_and_drop.hpp"

#include <algorithm>

#include "engine/tween.hpp"

void DragAndDrop::OnBeginDrag() {
    auto& tweens = scene().tweens();
    tweens.SetCapacity(800);
    // An unfinished bounce from the last drag would fight the new scale.
    tweens.KillTweensOn(node());
    node().localScale = {0.75f, 0.75f, 0.75f};
    tweens.ScaleTo(node(), {1, 1, 1}, 0.3f, engine::Ease::OutCirc, 0.05f);
}

void DragAndDrop::OnDrag(engine::Vec2 pointer) {
    engine::Node& target = *draggingObjectRectTransform;
    const engine::Vec3 at = target.position();
    const float dt = scene().time.deltaTime;
    // SmoothDamp keeps its speed in velocity between calls, so that field must persist from one
    // drag event to the next.
    engine::Vec3 next{engine::SmoothDamp(at.x, pointer.x, velocity.x, dampingSpeed, dt),
                      engine::SmoothDamp(at.y, pointer.y, velocity.y, dampingSpeed, dt), at.z};
    target.SetPosition(next);
    // Clamped after the move, because the eased step itself knows no bounds.
    engine::Vec3 own = node().position();
    own.x = std::clamp(own.x, minX, maxX);
    own.y = std::clamp(own.y, minY, maxY);
    node().SetPosition(own);
}
