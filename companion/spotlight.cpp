/*
 * Each frame lays four veils around the target's world rectangle, trimmed to this node's own, and
 * puts the highlight's button in the gap.
 */
#include "companion/spotlight.hpp"

#include <algorithm>

namespace {
void PlaceIn(engine::Node* n, const engine::Rect& frame, float x, float y, float w, float h) {
    if (n) n->rect.Place({0, 0}, {std::max(w, 0.0f), std::max(h, 0.0f)}, {x - frame.x, y - frame.y});
}
}  // namespace

void Spotlight::LateUpdate() {
    const engine::Rect frame = node().WorldRect();
    const bool open = target && (!openWhile || openWhile->activeInHierarchy());
    if (!open) {
        PlaceIn(veils[0], frame, frame.x, frame.y, frame.w, frame.h);
        // The first veil alone covers everything; the others shrink to nothing so that none stays
        // where the last window left it.
        for (size_t i = 1; i < veils.size(); ++i) PlaceIn(veils[i], frame, frame.x, frame.y, 0, 0);
        return;
    }
    const engine::Rect t = target->WorldRect();
    // A target partly outside is trimmed: in a frame from 0 to 1000, one at -50 with width 200
    // gives left 0 and right 150.
    const float left = std::clamp(t.x, frame.x, frame.x + frame.w);
    const float right = std::clamp(t.x + t.w, left, frame.x + frame.w);
    const float top = std::clamp(t.y, frame.y, frame.y + frame.h);
    const float bottom = std::clamp(t.y + t.h, top, frame.y + frame.h);
    PlaceIn(veils[0], frame, frame.x, frame.y, frame.w, top - frame.y);
    PlaceIn(veils[1], frame, frame.x, bottom, frame.w, frame.y + frame.h - bottom);
    PlaceIn(veils[2], frame, frame.x, top, left - frame.x, bottom - top);
    PlaceIn(veils[3], frame, right, top, frame.x + frame.w - right, bottom - top);
    PlaceIn(control, frame, left, top, right - left, bottom - top);
}
