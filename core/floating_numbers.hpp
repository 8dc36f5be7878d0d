#pragma once
// The floating numbers of quick taps: each appears where the tap landed (a phone's touch as it
// lifts, the desktop's pointer) and rises away. Numbers of taps on one spot take turns over
// three columns around it, so they stand apart instead of piling up unreadably; every number
// is kept whole inside its layer's width.
#include <cstddef>
#include <string>

#include "engine/huge_number.hpp"
#include "engine/scene.hpp"

class FloatingNumbers {
public:
    // Where a tap's number shows now: false on a phone whose touch has not just lifted.
    static bool TapPoint(const engine::Scene& scene, engine::Vec2& at);

    // Shows value on a copy of popup under layer at the tap; nullptr when TapPoint says no.
    engine::Node* Show(engine::Scene& scene, const engine::Prefab& popup, engine::Node& layer, const HugeNumber& value);
    // Shows value on a copy of popup under layer, at canvas point at moved to the next column.
    engine::Node& ShowAt(engine::Scene& scene, const engine::Prefab& popup, engine::Node& layer, engine::Vec2 at,
                         const HugeNumber& value);
    // The same with a text of the caller's own in the number's place ("+1.050x").
    engine::Node& ShowAt(engine::Scene& scene, const engine::Prefab& popup, engine::Node& layer, engine::Vec2 at,
                         const std::string& text);

private:
    engine::Node& Place(engine::Node& number, engine::Node& layer, engine::Vec2 at);
    size_t next_ = 0;
};
