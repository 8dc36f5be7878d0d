#pragma once
// The arena: the run screen the music tests. Runs, ranks and rewards come with the arena.
#include "engine/scene.hpp"

class ArenaManager : public engine::Component {
public:
    engine::Node* fightScreen = nullptr;  // shown while an arena run is open
};
