#pragma once
// A veil over a screen with a window cut around one control, so that only the control can be
// reached. The window follows the control as its list scrolls. With `control` set, the window
// holds the highlight's own button, laid exactly over the control and pressing what it presses.
#include <array>

#include "engine/widgets.hpp"

class Spotlight : public engine::Component {
public:
    engine::Node* target = nullptr;     // the control seen through the window; none: a whole veil
    engine::Node* openWhile = nullptr;  // when set, the window is cut only while this is shown
    engine::Node* control = nullptr;    // the highlight's own button over the target
    std::array<engine::Node*, 4> veils{};  // above, below, left and right of the window

    void LateUpdate() override;
};
