#pragma once
// The companion's help panel.
#include "engine/scene.hpp"

class FriendHelp : public engine::Component {
public:
    engine::Node* friendHelpGroup = nullptr;  // shown while the help panel is open
};
