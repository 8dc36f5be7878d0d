// The old man's monster shop: the old man in his corner of the dark (tap him to open the shelf
// of the current level), and one panel per level with the card on offer (its picture, name,
// description, price and buy button), the skip control with its price, the sold-out notice and
// the way out.
#include <string>

#include "core/idle_game.hpp"
#include "core/screen_table.hpp"
#include "core/ui_kit.hpp"
#include "engine/tween.hpp"
#include "worlds/monster_shop_manager.hpp"
#include "worlds/screen_views.hpp"

namespace {

// Takes only red, green and blue from the theme's panel colour and sets alpha to 1, so the shelf
// is opaque whatever alpha the theme gives.
constexpr engine::Color kShelf{theme::kPanel.r, theme::kPanel.g, theme::kPanel.b, 1};  // hides the old man

// One picture per card index; a level's shelf shows the same curiosities, stronger.
constexpr const char* kCardSprites[kCardsPerLevel] = {"clock",  "skullBones", "urn",    "crow",   "cat",
                                                      "leaf",   "book",       "crystalBall", "spider", "bell",
                                                      "coffin", "scroll",     "hand",   "ankh"};

// Handler names as the cards' buttons carry them: BuyUpgrade(3) on level 1, BuyUpgrade2(3) on level 2.
std::string BuyName(int level, int card) {
    return "BuyUpgrade" + (level == 1 ? std::string() : std::to_string(level)) + "(" + std::to_string(card) + ")";
}
// Level 1 keeps the bare name and later levels add a two-digit number: "shopTab" gives "shopTab",
// then "shopTab02" up to "shopTab05". The "0" is fixed, so the pattern suits one-digit levels
// only.
std::string Numbered(const char* name, int level) {
    return std::string(name) + (level == 1 ? "" : "0" + std::to_string(level));
}

// Builds one card and files its node and two labels in the shop's arrays. The level counts from 1
// and the card from 0, so only the level is shifted to make an index.
void BuildCard(engine::Scene& scene, engine::Node& offer, MonsterShopManager& shop, int level, int c) {
    const std::size_t i = static_cast<std::size_t>(level - 1), j = static_cast<std::size_t>(c);
    engine::Node& card = ui::Panel(scene, &offer, Numbered("managers", level) + "(" + std::to_string(c) + ")",
                                   theme::kRoom, theme::kCorner);
    auto& frame = *card.GetComponent<engine::Image>();
    frame.outline = true;
    frame.outlineColor = theme::kCandle;
    // All cards of a level take this same place in the offer area, so no more than one may be
    // active at a time.
    card.rect.Place({0.5f, 0}, {820, 840}, {0, 0});
    engine::Node& picture = scene.CreateNode("picture", &card);
    picture.rect.Place({0.5f, 0}, {260, 260}, {0, 30});
    picture.AddComponent<engine::Image>().sprite = kCardSprites[c];
    // The key is padded to two digits, card03 or card12, and depends on the index alone, so a card
    // has the same name on every level, like its picture.
    ui::Caption(scene, &card, "cardName", "card" + std::string(c < 10 ? "0" : "") + std::to_string(c),
                theme::kValueSize, theme::kPaleText, engine::FontFace::Display)
        .node().rect.Place({0.5f, 0}, {760, 90}, {0, 300});
    // Description and price start empty; the labels are handed to the shop, which fills them in.
    engine::Label& text = ui::Text(scene, &card, "cardText", "", theme::kTextSize, theme::kDimText);
    text.node().rect.Place({0.5f, 0}, {740, 180}, {0, 400});
    shop.cardText[i][j] = &text;
    engine::Label& price = ui::Text(scene, &card, Numbered("price", level) + "_Text", "", theme::kValueSize, theme::kCandle);
    price.node().rect.Place({0.5f, 0}, {760, 90}, {0, 590});
    shop.priceText[i][j] = &price;
    // Level and index are captured by value because the loop that supplies them ends long before a
    // press. The shop and the card are held by reference and must outlive the button.
    engine::Button& buy = ui::MakeButton(scene, &card, BuyName(level, c), [&shop, level, c, &card] {
        shop.ButtonTween(card);
        shop.BuyUpgrade(level, c);
    }, theme::kBloodRed);
    buy.node().rect.Place({0.5f, 1}, {420, 110}, {0, -24});
    ui::Caption(scene, &buy.node(), "buyText", "buy", theme::kTextSize).node().rect.Stretch();
    card.SetActive(false);
    shop.managers[i][j] = &card;
}

// Builds one level's panel and files its parts at index level - 1. The panel starts inactive, with
// its cards and sold-out notice switched off inside it.
void BuildLevel(engine::Scene& scene, engine::Node& screen, MonsterShopManager& shop, int level) {
    const std::size_t i = static_cast<std::size_t>(level - 1);
    engine::Node& tab = ui::Panel(scene, &screen, Numbered("shopTab", level), kShelf, theme::kCorner);
    auto& frame = *tab.GetComponent<engine::Image>();
    frame.outline = true;
    frame.outlineColor = theme::kPanelEdge;
    frame.raycastTarget = true;  // the old man under the shelf is not pressed again
    tab.rect.Place({0.5f, 0}, {960, 1340}, {0, theme::kHeaderHeight + 60});
    ui::Caption(scene, &tab, "shelfTitle", "monsterShelf" + std::to_string(level), theme::kValueSize, theme::kPaleText,
                engine::FontFace::Display)
        .node().rect.Place({0.5f, 0}, {900, 90}, {0, 24});

    // Cards and skip button hang under this node, so hiding it removes both at once. The title,
    // the sold-out notice and the close button belong to the panel and stay.
    engine::Node& offer = scene.CreateNode("backItems", &tab);
    offer.rect.Place({0.5f, 0}, {820, 1060}, {0, 130});
    for (int c = 0; c < kCardsPerLevel; ++c) BuildCard(scene, offer, shop, level, c);
    engine::Button& skip = ui::MakeButton(scene, &offer, "SkipButton(" + std::to_string(level) + ")", [&shop, level] {
        shop.SkipButton(level);
    });
    skip.node().rect.Place({0.5f, 1}, {700, 110}, {0, -40});
    engine::Label& skipText = ui::Text(scene, &skip.node(), "sanityToSkipText", "", theme::kSmallSize);
    skipText.node().rect.Stretch(20, 0, 20, 0);
    shop.sanityToSkipText[i] = &skipText;
    shop.backItems[i] = &offer;

    // The last level has a text of its own, since no further shelf can open after it; levels 1 to
    // 4 share the other one.
    engine::Label& soldOut = ui::Caption(scene, &tab, "noUpgrades", level < kShopLevels ? "shelfEmpty" : "shopEmpty",
                                         theme::kTextSize, theme::kDimText);
    soldOut.node().rect.Place({0.5f, 0.45f}, {820, 400});
    soldOut.node().SetActive(false);
    shop.noUpgrades[i] = &soldOut.node();

    engine::Button& close = ui::MakeButton(scene, &tab, "CloseShop", [&shop] { shop.CloseShop(); });
    close.node().rect.Place({0.5f, 1}, {420, 110}, {0, -24});
    ui::Caption(scene, &close.node(), "closeText", "closeText").node().rect.Stretch();
    scene.Get<ScreenTable>().AddPopup(tab, close);
    // The slide starts 1400 units away, more than the panel's height of 1340, and ends at zero
    // offset.
    scene.tweens().Add(ui::IdTween("shopTab", tab, engine::TweenKind::Move, {0, 1400, 0}, {0, 0, 0}, 0.4f,
                                   engine::Ease::OutCubic));
    scene.tweens().Add(ui::IdTween("managerTab", offer, engine::TweenKind::Scale, {0.85f, 0.85f, 1}, {1, 1, 1}, 0.35f,
                                   engine::Ease::OutBack, 0.2f));
    tab.SetActive(false);
    shop.shopTab[i] = &tab;
}

}  // namespace

// Wires the shop's node and label pointers as it builds, so it has to run before the shop uses
// them. The screen is returned inactive.
engine::Node& BuildMonsterShopScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, MonsterShopManager& shop) {
    engine::Node& screen = ui::Panel(scene, &canvas, "monsterShopGroup", theme::kNight);
    screen.rect.Stretch();
    shop.monsterShopGroup = &screen;

    // The corner radius of 380 is half of the 760 side, which rounds the square panel into a disc.
    engine::Node& lamp = ui::Panel(scene, &screen, "lamp", {0.16f, 0.1f, 0.08f, 0.5f}, 380);
    lamp.rect.Place({0.5f, 0}, {760, 760}, {0, 480});
    engine::Label& oldMan = ui::Text(scene, &screen, "OpenShop", "\U0001F474", 380, theme::kCandle,
                                     engine::FontFace::Symbol);
    oldMan.node().rect.Place({0.5f, 0}, {560, 560}, {0, 580});
    // The button sits on the label's own node, so the glyph itself is what gets tapped and what
    // the press feedback scales.
    oldMan.node().AddComponent<engine::Button>().onClick.AddListener([&shop, &oldMan] {
        shop.ButtonTweenLow(oldMan.node());
        shop.OpenShop();
    });
    ui::Caption(scene, &screen, "oldManText", "oldManHint", theme::kTextSize, theme::kDimText)
        .node().rect.Place({0.5f, 0}, {900, 160}, {0, 1200});
    scene.tweens().Add(ui::IdTween("clickOldMan", oldMan.node(), engine::TweenKind::Scale, {0.92f, 0.92f, 1},
                                   {1, 1, 1}, 0.3f, engine::Ease::OutBack));
    ui::BackButton(scene, &screen, game);
    // The shelves are added after the old man and the back button, so an open one lies over them.
    for (int level = 1; level <= kShopLevels; ++level) BuildLevel(scene, screen, shop, level);
    screen.SetActive(false);
    return screen;
}
