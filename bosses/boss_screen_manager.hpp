#pragma once
// The boss selection screen: the pieces that the driver's screen switch shows and hides. The
// roster, the unlocks and the splash art come with the boss fights.
#include "engine/scene.hpp"

class BossScreenManager : public engine::Component {
public:
    engine::Node* defautBg = nullptr;   // the default background
    engine::Node* postItTab = nullptr;  // the note tab
    engine::Node* offerTab = nullptr;
    engine::Node* arenaTab = nullptr;   // the arena entry, once the Friend is dead

    // Closes the percentage tab and the splash art; the offer tab shows again.
    void CloseSplashArt() {
        if (offerTab) offerTab->SetActive(true);
    }
};
