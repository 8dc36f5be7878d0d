#pragma once
// An interface element that follows the pointer while dragged, eased, within bounds.
#include "engine/math.hpp"
#include "engine/scene.hpp"

class DragAndDrop : public engine::Component {
public:
    float dampingSpeed = 0.05f;
    engine::Node* draggingObjectRectTransform = nullptr;
    engine::Vec3 velocity{0, 0, 0};
    float minX = 0, maxX = engine::kCanvasWidth, minY = 0, maxY = engine::kCanvasHeight;

    void Awake() override { draggingObjectRectTransform = &node(); }
    void OnBeginDrag();
    // The pointer's position on the canvas; there is no camera projection that can fail here.
    void OnDrag(engine::Vec2 pointer);
};
