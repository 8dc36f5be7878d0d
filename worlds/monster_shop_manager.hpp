#pragma once
// The old man's monster shop: five levels of fourteen one-off cards bought with sanity. The
// open level offers one card at a time, drawn among its unbought cards; a skip draws again at a
// price that doubles with every skip on that level. Level N opens once level N - 1 is sold out
// and its Dreadling is dead. All of the shop's state is the record's.
#include <array>
#include <string>

#include "core/cached_text.hpp"
#include "engine/huge_number.hpp"
#include "engine/scene.hpp"
#include "engine/widgets.hpp"
#include "worlds/monster_shop_cards.hpp"

class PlayerData;

class MonsterShopManager : public engine::Component {
public:
    template <class T>
    using PerLevel = std::array<T, kShopLevels>;
    template <class T>
    using PerCard = std::array<std::array<T, kCardsPerLevel>, kShopLevels>;

    // Wired in the scene.
    PlayerData* data = nullptr;
    engine::Node* monsterShopGroup = nullptr;  // the screen
    PerLevel<engine::Node*> shopTab{};         // the panel of each level
    PerCard<engine::Node*> managers{};         // the card objects
    PerLevel<engine::Node*> backItems{};       // the offer area, while the level has a card to sell
    PerLevel<engine::Node*> noUpgrades{};      // the sold-out notice
    PerLevel<engine::Label*> sanityToSkipText{};
    PerCard<engine::Label*> priceText{};
    PerCard<engine::Label*> cardText{};        // each card's description

    void Start() override;
    void Update() override;

    // The skip price of a level (1 to 5): 2 × 2^skips.
    HugeNumber SkipPrice(int level) const;
    // The draw of level 1, which the reset key runs before it clears the record.
    void UpgradesLevel01() { UpgradesLevel(1); }
    // A level's draw: the next offer among its unbought cards, or its sold-out notice.
    void UpgradesLevel(int level);
    // Bound to the card buttons: level 1 to 5, card 0 to 13.
    void BuyUpgrade(int level, int index);
    void SkipButton(int level);
    void OpenShop();
    void CloseShop();
    // Press feedback: the target grows back to full size from 0, 0.6 or 0.97.
    void ButtonTweenHard(engine::Node& target) { Press(target, 0); }
    void ButtonTween(engine::Node& target) { Press(target, 0.6f); }
    void ButtonTweenLow(engine::Node& target) { Press(target, 0.97f); }

    bool IsBought(int level, int card) const;
    bool SoldOut(int level) const;
    // The level's panel is open: level 1 always, a later one once the tab index reached it.
    bool Opened(int level) const;

private:
    void ShowOffer(int level);
    void WriteTexts();
    void Press(engine::Node& target, float from);
    std::string language_;  // of the card texts
    int textSkills_ = -1;   // the two skills that strengthen levels 3 and 5, as the texts were written
    PerLevel<CachedText<std::tuple<double, std::string>>> skipTexts_;  // by the skips bought and the language
};
