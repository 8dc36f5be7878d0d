#pragma once
// The old man's monster shop: the two calls the driver makes. Its cards, levels and offers
// come with the side worlds subsystem.
#include "engine/scene.hpp"

class PlayerData;

class MonsterShopManager : public engine::Component {
public:
    PlayerData* data = nullptr;
    engine::Node* monsterShopGroup = nullptr;

    // Draws the first level's card; until the shop exists it only clears the first-time flag.
    void UpgradesLevel01();
    // Plays "close" when the shop is open; the level tabs and tweens come with the shop.
    void CloseShop();
};
