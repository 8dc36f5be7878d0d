#pragma once
// A camera looking at the scene's world. Orthographic: it shows orthographicSize world units
// above and below its centre, and as many to the sides as the screen's shape allows.
#include "engine/scene.hpp"

namespace engine {

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;  // half the height shown, in world units

    // The main camera: the first one in the scene; nullptr when it has none.
    static Camera* Main(const Scene& scene) { return scene.FindObjectOfType<Camera>(); }
};

}  // namespace engine
