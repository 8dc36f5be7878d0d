#pragma once
// Fits the main camera to a sprite, once at start: the whole of it shows on any screen shape.
#include "engine/camera.hpp"
#include "engine/platform.hpp"
#include "engine/widgets.hpp"

class TargetSize : public engine::Component {
public:
    engine::Image* targetSize = nullptr;  // the image whose sprite must show whole

    void Start() override {
        engine::Camera* camera = engine::Camera::Main(scene());
        const auto* platform = scene().TryGet<engine::Platform>();
        if (!targetSize || !camera || !platform || platform->screenHeight() <= 0) return;
        const engine::Rect bounds = targetSize->node().WorldRect();
        if (bounds.w <= 0 || bounds.h <= 0) return;
        const float screenRatio = static_cast<float>(platform->screenWidth()) / static_cast<float>(platform->screenHeight());
        const float spriteRatio = bounds.w / bounds.h;
        camera->orthographicSize =
            screenRatio >= spriteRatio ? bounds.h / 2 : bounds.h / 2 * spriteRatio / screenRatio;
    }
};
