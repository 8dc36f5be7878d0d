#pragma once
// Earnings for the time the game was closed. The credit and its popup come with the economy;
// the driver already asks for them at start-up once income per second exceeds 5.
#include "engine/scene.hpp"

class OfflineManager : public engine::Component {
public:
    void LoadOfflineProduction() {}
};
