#pragma once
// The floating damage numbers of the arena's fights: each appears where the tap landed (a
// phone's touch as it lifts, the desktop's pointer) and rises away. Quick taps on one spot
// take turns among three columns, so the numbers spread out instead of piling up unreadably.
#include "engine/huge_number.hpp"
#include "engine/scene.hpp"

namespace arena {

class DamageNumbers {
public:
    static constexpr float kColumnStep = 270;  // wider than a number in the popup's size
    static constexpr float kMargin = 180;      // a number's half width kept inside its layer

    // Shows value at the tap under parent; false (nothing shown) on a phone whose touch has not
    // just lifted.
    bool Show(engine::Scene& scene, const engine::Prefab& popup, engine::Node* parent, const HugeNumber& value);

private:
    int next_ = 0;  // the column of the next number: 0 on the tap, 1 left of it, 2 right of it
};

}  // namespace arena
