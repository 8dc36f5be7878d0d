#pragma once
// The arena: the run screen the music tests and the run's count of five-kill blocks that the
// tap damage grows with. Runs, rewards and screens come with the arena run.
#include "engine/scene.hpp"

class ArenaManager : public engine::Component {
public:
    engine::Node* fightScreen = nullptr;  // shown while an arena run is open
    engine::Node* shopScreen = nullptr;   // the item shop
    int damageIncreaseCount = 0;          // completed blocks of five kills in this run
};
