#pragma once
// The story diary: which pages are open. The pages come with the companion subsystem.
#include "engine/scene.hpp"

class StoryManager : public engine::Component {
public:
    void StoryControl() {}
};
