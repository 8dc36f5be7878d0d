#pragma once
// The main screen's bar towards the next boss: its icon, the share of its lifetime-sanity mark
// reached, coloured along a gradient, and the percentage. The next boss is the first living one
// of the chain of 22 (the Dreadlings to Reflex, then the arena's ten); its place is kept in
// bossLevel of the record.
#include <array>
#include <string>

#include "engine/math.hpp"
#include "engine/scene.hpp"
#include "engine/widgets.hpp"
#include "progression/boss_chain.hpp"

class BossProgressBar : public engine::Component {
public:
    PlayerData* data = nullptr;
    SaveSystem* gameData = nullptr;
    engine::Label* bossIcon = nullptr;  // shows bossSprite[bossLevel]
    std::array<std::string, kChainLength> bossSprite{};
    engine::Slider* bossProgressBar = nullptr;
    engine::Image* progressBar = nullptr;  // its fill picks the colour
    engine::Gradient gradient;
    engine::Label* porcentText = nullptr;
    engine::Label* porcentTextTutorial = nullptr;

    void Update() override {
        BarManager();
        CheckBossLifes();
    }
    void BarManager();
    void CheckBossLifes();
};
