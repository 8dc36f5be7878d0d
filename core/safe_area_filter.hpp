#pragma once
// Fits an interface rectangle to the screen's safe area, once, when it wakes.
#include "engine/platform.hpp"
#include "engine/scene.hpp"

class SafeAreaFilter : public engine::Component {
public:
    void Awake() override {
        const auto* platform = scene().TryGet<engine::Platform>();
        if (!platform || platform->screenWidth() <= 0 || platform->screenHeight() <= 0) return;
        const engine::Rect safe = platform->safeArea();
        const float w = static_cast<float>(platform->screenWidth()), h = static_cast<float>(platform->screenHeight());
        node().rect.anchorMin = {safe.x / w, safe.y / h};
        node().rect.anchorMax = {(safe.x + safe.w) / w, (safe.y + safe.h) / h};
    }
};
