/*
 * Builds the node tree a window test draws and clicks: a canvas as the root first, then boxes
 * parented to it, placed from the rectangle given.
 */
#pragma once
// Small builders for test scenes: boxes placed by their top-left corner in canvas pixels.
#include "engine/scene.hpp"
#include "engine/widgets.hpp"

namespace sdl_test {

inline engine::Node& Box(engine::Scene& scene, engine::Node* parent, const char* name, engine::Rect r) {
    engine::Node& n = scene.CreateNode(name, parent);
    n.rect.Place({0, 0}, {r.w, r.h}, {r.x, r.y});
    return n;
}

inline engine::Image& SolidBox(engine::Scene& scene, engine::Node* parent, const char* name, engine::Rect r,
                               engine::Color color) {
    // Returns the component, not the node; a caller that needs the node, to add a Button for
    // example, takes it from image.node().
    auto& image = Box(scene, parent, name, r).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

inline engine::Node& MakeCanvas(engine::Scene& scene, const char* name = "MainCanvas") {
    engine::Node& canvas = scene.CreateNode(name);
    canvas.AddComponent<engine::Canvas>();
    return canvas;
}

}  // namespace sdl_test
