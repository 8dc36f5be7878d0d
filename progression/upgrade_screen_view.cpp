// The sanity upgrade shop's look: a scrolling list of the six creature families, each a carousel
// of its five tiers, then the charms (critical and random boost chance) and the time bought
// against each boss that has a time boost. Every widget the shop writes carries its field's name and
// every button the name of the call it makes.
#include <cctype>
#include <functional>
#include <string>

#include "bosses/boss_roster.hpp"
#include "core/idle_game.hpp"
#include "core/page_manager.hpp"
#include "core/ui_kit.hpp"
#include "engine/tween.hpp"
#include "progression/screen_views.hpp"
#include "progression/upgrade_manager.hpp"
#include "progression/upgrade_popup.hpp"

namespace {

using Shop = UpgradeManager;
using TierCall = void (UpgradeManager::*)(int);

// Sizes are in canvas units. A card leaves 1000 - 2 * 96 = 808 for its tier pages.
constexpr float kCardWidth = 1000;
constexpr float kCardHeight = 430;
constexpr float kRowHeight = 250;
constexpr float kGap = 28;
constexpr float kPageInset = 96;  // room for the carousel's arrows on both sides
// Indexed by tier, so it needs an entry for each tier below Shop::kTiers.
constexpr const char* kTierNumerals[] = {"I", "II", "III", "IV", "V"};

// One row per family, filled by position. Most fields are plain strings side by side, so two
// swapped entries still compile and only show up as a wrong node name or text; keep the order of
// the table and of these fields in step. The pointers refer to string literals, so nothing here
// owns memory.
struct FamilyLook {
    // Picks the entry of shop.familyWidgets that the card fills in.
    Shop::Family family;
    // Names the node that holds the carousel; the card around it gets the same name with "Card"
    // added.
    const char* page;
    // Used from the second tier on, since the first is built without a filter.
    const char* grayFilter;
    const char* titleKey;
    const char* sprite;
    // This name and the other widget names below repeat on all the tier pages of a family. The
    // shop tells the tiers apart by the pointers stored in TierWidgets, not by name.
    const char* powerText;
    const char* costText;
    const char* maxText;
    const char* amountText;
    const char* bar;
    // TierPage appends the tier in brackets, so tier 0 of the bat gives a button named
    // BuyClickUpgrade(0).
    const char* buyName;
    // Called on the shop with the zero-based tier as its argument.
    TierCall buy;
    const char* buyMaxName;
    TierCall buyMax;
    // Slot in shop.hints where the card's hint tab is stored.
    Shop::Hint hint;
    const char* hintTab;
    const char* hintText;
    const char* hintTween;
};

// In the screen's order, which is also the order of the arrows.
const FamilyLook kFamilyLooks[] = {
    {Shop::kClick, "batUpgradePage", "bat_grayFilter", "familyBat", "bat", "clickUpgradeText", "clickUpgradeCostText",
     "clickUpgradeMaxText", "clickUpgradeAmountText", "clickUpgradeBar", "BuyClickUpgrade", &Shop::BuyClickUpgrade,
     "BuyClickUpgradeMax", &Shop::BuyClickUpgradeMax, Shop::kHintClick, "clickPercentTab", "clickPercentText", "upgradeLevel"},
    {Shop::kProduction, "dreamEaterUpgradePage", "dreamEater_grayFilter", "familyDreamEater", "crescent",
     "productionUpgradeText", "productionUpgradeCostText", "ProductionUpgradeMaxText", "productionUpgradeAmountText",
     "productionUpgradeBar", "BuyProductionUpgrade", &Shop::BuyProductionUpgrade, "BuyProductionUpgradeMax",
     &Shop::BuyProductionUpgradeMax, Shop::kHintProduction, "productionPercentTab", "productionPercentText", "upgradeLevel_production"},
    {Shop::kClickCount, "ghostUpgradePage", "ghost_grayFilter", "familyGhost", "ghost", "clickCountUpgradeText",
     "clickCountUpgradeCostText", "clickCountMaxText", "clickCountUpgradeAmountText", "clickCountUpgradeBar",
     "BuyDoubleClickUpgrade", &Shop::BuyDoubleClickUpgrade, "BuyClickCountUpgradeMax", &Shop::BuyClickCountUpgradeMax,
     Shop::kHintClickCount, "clickCountPercentTab", "clickCountPercentText", "upgradeLevel_clickCount"},
    {Shop::kMonsterPenetration, "luciferUpgradePage", "lucifer_grayFilter", "familyLucifer", "devil",
     "monsterPenetrationText", "monsterPenetrationCostText", "monsterPenetrationMaxText",
     "monsterPenetrationUpgradeAmountText", "monsterPenetrationBar", "BuyMonsterPenetration",
     &Shop::BuyMonsterPenetration, "BuyMonsterPenetrationMax", &Shop::BuyMonsterPenetrationMax, Shop::kHintDreadling,
     "dreadlingPercentTab", "dreadlingPercentText", "upgradeLevel_dreadling"},
    {Shop::kClickBoost, "theEyeUpgradePage", "theEye_grayFilter", "familyTheEye", "eye", "clickBoostText",
     "clickBoostCostText", "clickBoostMaxText", "clickBoostUpgradeAmountText", "clickBoostBar", "ClickBoostUpgrade",
     &Shop::ClickBoostUpgrade, "ClickBoostMax", &Shop::ClickBoostMax, Shop::kHintTap, "tapPercentTab",
     "tapPercentText", "upgradeLevel_tap"},
    {Shop::kBloodPotion, "reaperUpgradePage", "reaper_grayFilter", "familyReaper", "skull", "bloodPotionText",
     "bloodPotionCostText", "bloodPotionMaxText", "productionBoostUpgradeAmountText", "bloodPotionBar",
     "BloodPotionUpgrade", &Shop::BloodPotionUpgrade, "BuyBloodPotionMax", &Shop::BuyBloodPotionMax, Shop::kHintBoost,
     "boostPercentTab", "boostPercentText", "upgradeLevel_boost"},
};

// The counterpart of FamilyLook for upgrades without tiers. It owns its strings because
// TimeBoostLook puts them together at run time, and it holds std::function because a time boost
// has to carry its boss id along, which a bare member pointer cannot do.
struct SingleLook {
    Shop::Single single;
    std::string titleKey;
    std::string sprite;
    std::string description;
    std::string maxText;  // empty: no multi-buy on the screen
    std::string costText;
    std::string amountText;
    std::string bar;
    std::string buyName;
    // A member function without arguments fits here too: std::function calls it on the Shop it is
    // given, which is how the charms use it.
    std::function<void(Shop&)> buy;
    std::string buyMaxName;
    // Null when maxText is empty. SingleRow tests only maxText before it builds the button, so a
    // row with a maxText must also have a callable here.
    std::function<void(Shop&)> buyMax;
};

// The order matters: BuildUpgradeScreen takes entry 0 as the critical charm and entry 1 as the
// random one when it attaches their hints.
const SingleLook kCharmLooks[] = {
    {Shop::kCritical, "charmCritical", "star", "criticalChanceText", "criticalChanceMaxText", "criticalChanceCostText",
     "criticalUpgradeAmountText", "criticalChanceBar", "BuyCrit", &Shop::BuyCrit, "BuyCritChangeMax",
     &Shop::BuyCritChangeMax},
    {Shop::kRandomBoost, "charmRandom", "diamond", "boostChanceText", "boostChanceMaxText", "boostChanceCostText",
     "randomBoostUpgradeAmountText", "boostChanceBar", "BuyRandomBoost", &Shop::BuyRandomBoost, "BuyBoostChangeMax",
     &Shop::BuyBoostChangeMax},
};

// A time boost's row takes its names from the boss's time stem: lf gives lfTimeBoostText,
// lfCostText, lfUpgradeAmountText, lfTimeBoostBar and the button BuyLfTimeBoost.
SingleLook TimeBoostLook(int index) {
    // The same index goes to TimeBoostAt below, so the boss's names and the widget slot belong
    // together.
    const BossRow& boss = Shop::TimeBoostBoss(index);
    const std::string stem(boss.timeStem);
    std::string call = "Buy" + stem + "TimeBoost";
    // Position 3 is the first letter after "Buy": the stem lf gives BuylfTimeBoost, then
    // BuyLfTimeBoost. The cast to unsigned char is needed because toupper is undefined for
    // negative values other than EOF.
    call[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(call[3])));
    // The two empty strings and the null callback switch off the multi-buy button. The lambda
    // copies the boss id, so it does not depend on the local reference to the row.
    return {Shop::TimeBoostAt(index), std::string(boss.timeBoost.title), std::string(boss.timeBoost.icon),
            stem + "TimeBoostText", "", stem + "CostText", stem + "UpgradeAmountText", stem + "TimeBoostBar", call,
            [id = boss.id](Shop& shop) { shop.BuyTimeBoost(id); }, "", nullptr};
}

// A coloured panel placed by its corner: r.x and r.y are measured from the parent's {0, 0} corner,
// with y growing down the screen. The helpers below use the same convention, so one rectangle
// means the same place in each of them.
engine::Node& Box(engine::Scene& scene, engine::Node* parent, const std::string& name, engine::Rect r,
                  engine::Color color, float corner = theme::kCorner) {
    engine::Node& n = ui::Panel(scene, parent, name, color, corner);
    n.rect.Place({0, 0}, {r.w, r.h}, {r.x, r.y});
    return n;
}

// A node with a place and a size but no image, for containers and for points that other things aim
// at.
engine::Node& Empty(engine::Scene& scene, engine::Node* parent, const std::string& name, engine::Rect r) {
    engine::Node& n = scene.CreateNode(name, parent);
    n.rect.Place({0, 0}, {r.w, r.h}, {r.x, r.y});
    return n;
}

// Without a key the label starts empty, for the shop or the caller to fill in. With a key its text
// comes from ui::Caption, so a fixed caption needs no further writing.
engine::Label& TextAt(engine::Scene& scene, engine::Node* parent, const std::string& name, engine::Rect r,
                      float size, engine::Color color, engine::TextAlign align = engine::TextAlign::Left,
                      const std::string& key = "") {
    engine::Label& label = key.empty() ? ui::Text(scene, parent, name, "", size, color)
                                       : ui::Caption(scene, parent, name, key, size, color);
    label.alignment = align;
    label.node().rect.Place({0, 0}, {r.w, r.h}, {r.x, r.y});
    return label;
}

engine::Image& Sprite(engine::Scene& scene, engine::Node* parent, const std::string& name, const std::string& sprite,
                      engine::Rect r, engine::Color tint = theme::kPaleText) {
    engine::Node& n = Empty(scene, parent, name, r);
    auto& image = n.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = tint;
    return image;
}

// The position is applied after ui::MakeButton has built the node, replacing whatever placement it
// came with.
engine::Button& ButtonAt(engine::Scene& scene, engine::Node* parent, const std::string& name, engine::Rect r,
                         std::function<void()> onClick, engine::Color color = theme::kButton) {
    engine::Button& b = ui::MakeButton(scene, parent, name, std::move(onClick), color);
    b.node().rect.Place({0, 0}, {r.w, r.h}, {r.x, r.y});
    return b;
}

// A bar: a dim groove and the fill image the shop writes.
engine::Image& Bar(engine::Scene& scene, engine::Node* parent, const std::string& name, engine::Rect r) {
    // The groove takes the suffixed name, which leaves the bare name to the fill, the part whose
    // amount changes. Half the height as corner radius gives the groove round ends.
    engine::Node& groove = Box(scene, parent, name + "Groove", r, {0.05f, 0.035f, 0.05f, 1}, r.h / 2);
    engine::Node& fill = ui::Panel(scene, &groove, name, theme::kBloodRed, r.h / 2);
    // Leaves a rim of 3 around the fill, so a bar 26 high shows a fill 20 high.
    fill.rect.Stretch(3, 3, 3, 3);
    // Relies on ui::Panel having put an Image on the node; the pointer is not tested.
    auto& image = *fill.GetComponent<engine::Image>();
    image.fillMethod = engine::FillMethod::Horizontal;
    // The bar starts empty and stays so until the shop writes a level into it.
    image.SetFillAmount(0);
    return image;
}

// A hint that pops up over its card; a tap puts it away.
Shop::HintTab HintTab(engine::Scene& scene, engine::Node& parent, const char* tabName, const char* textName,
                      const char* tweenId, engine::Rect r) {
    // The real listener needs the tab's node, which exists only once the button is made. So the
    // button starts with a callback that does nothing, and the next lines swap it for the one that
    // hides the tab.
    engine::Button& b = ButtonAt(scene, &parent, tabName, r, [] {}, {0.2f, 0.06f, 0.09f, 0.97f});
    engine::Node* tab = &b.node();
    b.onClick.RemoveAllListeners();
    b.onClick.AddListener([tab] { tab->SetActive(false); });
    auto& image = *tab->GetComponent<engine::Image>();
    image.outlineColor = theme::kBloodRed;
    // Small enough that the longest hint, in either language, stays inside the tab in two lines.
    engine::Label& text = TextAt(scene, tab, textName, {20, 0, r.w - 40, r.h}, theme::kSmallSize, theme::kCandle,
                                 engine::TextAlign::Center);
    // Registered under tweenId, the name by which this pop can be asked for. It grows the tab from
    // 0.7 to full size in 0.25, and OutBack carries it slightly past full size before it settles.
    scene.tweens().Add(ui::IdTween(tweenId, *tab, engine::TweenKind::Scale, {0.7f, 0.7f, 1}, {1, 1, 1}, 0.25f,
                                   engine::Ease::OutBack));
    // Hidden until something activates the node through the pointers returned here.
    tab->SetActive(false);
    return {tab, &text};
}

// One tier page of a family card: what it gives, its level, the bar, the two buy buttons and the
// grey filter over a tier still locked.
engine::Node& TierPage(engine::Scene& scene, engine::Node& pages, Shop& shop, const FamilyLook& look, int tier) {
    // A reference into the shop's own table, so the assignments to w below are what registers the
    // widgets.
    Shop::TierWidgets& w = shop.familyWidgets[look.family].tiers[static_cast<size_t>(tier)];
    engine::Node& page = scene.CreateNode(std::string("tier") + kTierNumerals[tier], &pages);
    page.rect.Stretch();
    // 1000 - 2 * 96 = 808, the same width FamilyCard gives the node that holds the pages.
    const float width = kCardWidth - 2 * kPageInset;
    Sprite(scene, &page, "icon", look.sprite, {0, 10, 150, 150});
    engine::Label& numeral = TextAt(scene, &page, "tierNumeral", {170, -4, 200, 70}, theme::kValueSize,
                                    theme::kBloodRed, engine::TextAlign::Left);
    numeral.text = kTierNumerals[tier];
    numeral.font = engine::FontFace::Display;
    // Room for a level of four digits beside its caption.
    TextAt(scene, &page, "levelCaption", {width - 300, 0, 130, 64}, theme::kSmallSize, theme::kDimText,
           engine::TextAlign::Right, "level");
    w.amountText = &TextAt(scene, &page, look.amountText, {width - 160, 0, 160, 64}, theme::kTextSize, theme::kCandle,
                           engine::TextAlign::Right);
    w.powerText = &TextAt(scene, &page, look.powerText, {170, 66, width - 170, 70}, theme::kSmallSize, theme::kPaleText);
    w.bar = &Bar(scene, &page, look.bar, {170, 146, width - 170, 26});

    // (808 - 170 - 20) / 2 = 309. The first button runs from 170 to 479 and the second from 499 to
    // 808, which leaves the gap of 20 and ends flush with the page.
    const float buttonWidth = (width - 170 - 20) / 2;
    const std::string call = "(" + std::to_string(tier) + ")";
    // Copied out so that the button callbacks hold the member pointers themselves and not a
    // reference to look.
    const TierCall buy = look.buy, buyMax = look.buyMax;
    // The tier is captured by value because it differs from page to page. The shop is captured by
    // reference, so it has to outlive the button.
    engine::Button& one = ButtonAt(scene, &page, look.buyName + call, {170, 192, buttonWidth, 118},
                                   [&shop, buy, tier] { (shop.*buy)(tier); });
    TextAt(scene, &one.node(), "buyOneCaption", {0, 6, buttonWidth, 40}, 28, theme::kDimText, engine::TextAlign::Center,
           "buyOne");
    w.costText = &TextAt(scene, &one.node(), look.costText, {0, 44, buttonWidth, 64}, theme::kTextSize, theme::kCandle,
                         engine::TextAlign::Center);
    // Its x is 170 + 20 + buttonWidth, so it follows the first button when the width changes.
    engine::Button& many = ButtonAt(scene, &page, look.buyMaxName + call, {190 + buttonWidth, 192, buttonWidth, 118},
                                    [&shop, buyMax, tier] { (shop.*buyMax)(tier); }, {0.22f, 0.08f, 0.12f, 1});
    w.maxText = &TextAt(scene, &many.node(), look.maxText, {0, 0, buttonWidth, 118}, theme::kSmallSize + 2,
                        theme::kPaleText, engine::TextAlign::Center);  // "Comprar (100)" on one line

    // The first tier gets no filter and its grayFilter entry is left untouched here, so code that
    // walks the tiers must allow for that.
    if (tier > 0) {
        engine::Node& filter = ui::Panel(scene, &page, look.grayFilter, {0.02f, 0.015f, 0.03f, 0.72f}, theme::kCorner);
        // Negative insets push the filter 8 past the page on each side: a page of 808 by 320 gets
        // a filter of 824 by 336.
        filter.rect.Stretch(-8, -8, -8, -8);
        ui::Text(scene, &filter, "lock", "\U0001F512", 90, theme::kDimText, engine::FontFace::Symbol)
            .node().rect.Place({0.5f, 0.5f}, {140, 140});
        w.grayFilter = &filter;
    }
    // No page is showing when the card is finished; one has to be activated before the card has
    // anything to buy.
    page.SetActive(false);
    return page;
}

// Builds one family's card and ties three parties together: the shop gets the widgets, the
// carousel gets the pages and the hint, and the arrows call the carousel. The arrow and
// sanityIndex arguments are slots in two separate shop tables, though the caller passes the same
// number for both.
void FamilyCard(engine::Scene& scene, engine::Node& content, Shop& shop, IdleGame& game, const FamilyLook& look,
                int arrow, float y, int sanityIndex) {
    engine::Node& card = Box(scene, &content, std::string(look.page) + "Card",
                             {(engine::kCanvasWidth - kCardWidth) / 2, y, kCardWidth, kCardHeight}, theme::kPanel);
    auto& cardImage = *card.GetComponent<engine::Image>();
    cardImage.outline = true;
    cardImage.outlineColor = theme::kPanelEdge;
    TextAt(scene, &card, "familyTitle", {30, 8, 600, 64}, theme::kTextSize, theme::kBloodRed, engine::TextAlign::Left,
           look.titleKey)
        .font = engine::FontFace::Display;
    // Each card repeats the sanity held, so the shop has several labels to keep up to date and
    // finds them by slot.
    shop.currentSanityTexts[static_cast<size_t>(sanityIndex)] =
        &TextAt(scene, &card, "currentSanityText", {kCardWidth - 430, 8, 400, 64}, theme::kSmallSize, theme::kDimText,
                engine::TextAlign::Right);

    // The pages run from x 96 to 904. The arrows take 12 to 84 and 916 to 988, so they stay clear
    // of the pages by 12 on either side.
    engine::Node& pages = Empty(scene, &card, look.page, {kPageInset, 84, kCardWidth - 2 * kPageInset, 320});
    auto& carousel = pages.AddComponent<PageManager>();
    carousel.game = &game;
    // Pushed in tier order, so a page's index in Pages is also its tier.
    for (int tier = 0; tier < Shop::kTiers; ++tier) carousel.Pages.push_back(&TierPage(scene, pages, shop, look, tier));
    shop.familyWidgets[look.family].page = &carousel;

    // Capturing carousel by reference is sound after this function returns: it names the component
    // on the pages node, not a local object.
    engine::Button& prev = ButtonAt(scene, &card, "Prev", {12, 150, 72, 190}, [&carousel] { carousel.Prev(); });
    Sprite(scene, &prev.node(), "arrow", "arrowLeft", {6, 55, 60, 80});
    engine::Button& next = ButtonAt(scene, &card, "Next", {kCardWidth - 84, 150, 72, 190},
                                    [&carousel] { carousel.Next(); });
    // The shop is given the arrow's image, not the button around it.
    shop.nextArrows[static_cast<size_t>(arrow)] = &Sprite(scene, &next.node(), "nextArrow", "arrowRight", {6, 55, 60, 80});

    // The tab spans x 266 to 904 and y 310 to 410 of the card. That lines it up with the buy
    // buttons, which start at y 84 + 192 = 276, and covers their lower part while it shows.
    Shop::HintTab tab = HintTab(scene, card, look.hintTab, look.hintText, look.hintTween, {kPageInset + 170, kCardHeight - 120,
                                                                              kCardWidth - 2 * kPageInset - 170, 100});
    shop.hints[look.hint] = tab;
    // The carousel and the shop share this one tab, so either can change whether it shows.
    carousel.upgradeLevelTab = tab.tab;
}

// One row for an upgrade without tiers, used for both charms and time boosts. The y is relative to
// the given parent, which is the list for a charm and the time boosts' own container for the rest.
void SingleRow(engine::Scene& scene, engine::Node& parent, Shop& shop, const SingleLook& look, float y) {
    Shop::SingleWidgets& w = shop.singleWidgets[look.single];
    // BuildUpgradeScreen looks a charm's row up by this name, so the suffix has to match there.
    engine::Node& row = Box(scene, &parent, look.buyName + "Row",
                            {(engine::kCanvasWidth - kCardWidth) / 2, y, kCardWidth, kRowHeight}, theme::kPanel);
    Sprite(scene, &row, "icon", look.sprite, {30, 40, 140, 140}, theme::kCandle);
    TextAt(scene, &row, "title", {200, 8, 520, 56}, theme::kTextSize, theme::kBloodRed, engine::TextAlign::Left,
           look.titleKey)
        .font = engine::FontFace::Display;
    TextAt(scene, &row, "levelCaption", {kCardWidth - 330, 8, 150, 56}, theme::kSmallSize, theme::kDimText,
           engine::TextAlign::Right, "level");
    w.amountText = &TextAt(scene, &row, look.amountText, {kCardWidth - 170, 8, 140, 56}, theme::kTextSize,
                           theme::kCandle, engine::TextAlign::Right);
    w.description = &TextAt(scene, &row, look.description, {200, 62, kCardWidth - 230, 56}, 30, theme::kPaleText);
    w.bar = &Bar(scene, &row, look.bar, {200, 122, kCardWidth - 230, 22});
    // (1000 - 230 - 20) / 2 = 375, giving buttons from 200 to 575 and from 595 to 970. A row with
    // a single button keeps that half width.
    const float buttonWidth = (kCardWidth - 230 - 20) / 2;
    Shop* s = &shop;
    // The callable is copied into the button. A time boost's look is a temporary that is gone once
    // the row is built, so holding a reference to it would dangle.
    engine::Button& one = ButtonAt(scene, &row, look.buyName, {200, 158, buttonWidth, 80}, [s, buy = look.buy] { buy(*s); });
    w.costText = &TextAt(scene, &one.node(), look.costText, {0, 0, buttonWidth, 80}, theme::kTextSize, theme::kCandle,
                         engine::TextAlign::Center);
    // Time boosts stop here: they get no second button, and their maxText pointer is not set by
    // this function.
    if (!look.maxText.empty()) {
        engine::Button& many = ButtonAt(scene, &row, look.buyMaxName, {220 + buttonWidth, 158, buttonWidth, 80},
                                        [s, buyMax = look.buyMax] { buyMax(*s); }, {0.22f, 0.08f, 0.12f, 1});
        w.maxText = &TextAt(scene, &many.node(), look.maxText, {0, 0, buttonWidth, 80}, theme::kSmallSize + 2,
                            theme::kPaleText, engine::TextAlign::Center);
    }
}

// Puts a heading on the list together with another copy of the sanity held, registered in the slot
// the caller names.
engine::Label& SectionTitle(engine::Scene& scene, engine::Node& content, const std::string& name,
                            const std::string& key, float y, Shop& shop, int sanityIndex) {
    // One line in either language ("Comprando tempo"), clear of the sanity text at the right.
    engine::Label& title = TextAt(scene, &content, name, {60, y, 600, 80}, theme::kTitleSize * 0.62f, theme::kPaleText,
                                  engine::TextAlign::Left, key);
    title.font = engine::FontFace::Display;
    shop.currentSanityTexts[static_cast<size_t>(sanityIndex)] =
        &TextAt(scene, &content, "currentSanityText", {engine::kCanvasWidth - 460, y, 400, 80}, theme::kSmallSize,
                theme::kDimText, engine::TextAlign::Right);
    return title;
}

}  // namespace

// Builds the whole screen once and hands raw pointers to its widgets to game and shop, which write
// to them afterwards. The button callbacks refer back to the shop, so it must live as long as the
// screen. The list is laid out from the top with a running y, and its total height is set only
// after the last row.
engine::Node& BuildUpgradeScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, UpgradeManager& shop) {
    engine::Node& screen = ui::Panel(scene, &canvas, "upgradeGroup", theme::kNight);
    screen.rect.Stretch();

    // Under the popup band: the title, the two balances, the buy mode; then the list.
    TextAt(scene, &screen, "title", {0, theme::kPopupBand, engine::kCanvasWidth, 88}, theme::kTitleSize * 0.85f,
           theme::kPaleText, engine::TextAlign::Center, "upgrade")
        .font = engine::FontFace::Display;
    engine::Label& sanity = TextAt(scene, &screen, "sanityUpgradeText", {60, 178, 480, 76}, theme::kValueSize * 0.9f,
                                   theme::kBloodRed, engine::TextAlign::Center);
    // The two balances are registered with the game, while the other labels the code below
    // registers go to the shop.
    game.sanityUpgradeText = &sanity;
    game.sanitySecUpgradeText = &TextAt(scene, &screen, "sanitySecUpgradeText", {540, 178, 480, 76},
                                        theme::kValueSize * 0.9f, theme::kDusk, engine::TextAlign::Center);
    // Two points of size 1 for the burst to aim at. The first is the centre of the sanity balance:
    // 60 + 480 / 2 = 300 and 178 + 76 / 2 = 216. The second lies at mid-height of the button row,
    // in the gap between the charms shortcut and the buy mode caption.
    shop.burstTarget = {&Empty(scene, &screen, "burstTarget0", {300, 216, 1, 1}),
                        &Empty(scene, &screen, "burstTarget1", {540, 300, 1, 1})};
    shop.burstFx = BuyBurstPrefab;

    // The buy mode and the two shortcuts along the list.
    engine::Button& families = ButtonAt(scene, &screen, "ScrollTo(1)", {40, 262, 240, 76}, [&shop] { shop.ScrollTo(1); });
    TextAt(scene, &families.node(), "caption", {0, 0, 240, 76}, theme::kSmallSize, theme::kPaleText,
           engine::TextAlign::Center, "jumpCreatures");
    engine::Button& charms = ButtonAt(scene, &screen, "ScrollTo(0)", {296, 262, 240, 76}, [&shop] { shop.ScrollTo(0); });
    TextAt(scene, &charms.node(), "caption", {0, 0, 240, 76}, theme::kSmallSize, theme::kPaleText,
           engine::TextAlign::Center, "jumpCharms");
    TextAt(scene, &screen, "buyModeCaption", {560, 262, 260, 76}, theme::kSmallSize, theme::kDimText,
           engine::TextAlign::Right, "buyModeCaption");
    // The node is named after the first call only, but a press makes three, in this order.
    engine::Button& mode = ButtonAt(scene, &screen, "ChangeBuyMode", {836, 262, 204, 76}, [&shop] {
        shop.ChangeBuyMode();
        shop.Sfx();
        shop.Transitions();
    }, {0.3f, 0.1f, 0.16f, 1});
    shop.buyModeText = &TextAt(scene, &mode.node(), "buyModeText", {0, 0, 204, 76}, theme::kTextSize, theme::kCandle,
                               engine::TextAlign::Center);

    // The list.
    engine::Node& view = Empty(scene, &screen, "scrollRect", {0, 350, engine::kCanvasWidth, 1920 - 350 - 240});
    auto& scroll = view.AddComponent<engine::ScrollView>();
    shop.scrollRect = &scroll;
    engine::Node& content = scene.CreateNode("content", &view);
    scroll.content = &content;
    // Scales the whole list from 0.97 to full size in 0.2. It acts on content, so the frame around
    // the list keeps its size.
    scene.tweens().Add(ui::IdTween("up_trans", content, engine::TweenKind::Scale, {0.97f, 0.97f, 1}, {1, 1, 1}, 0.2f,
                                   engine::Ease::OutQuad));

    // The running top of the next item. Whatever is added to the list must also advance it, or
    // later items overlap and the content height comes out short.
    float y = 10;
    // Counts the cards and serves as slot for both the arrows and the sanity labels, which
    // therefore use 0 to 5 here.
    int arrow = 0;
    for (const FamilyLook& look : kFamilyLooks) {
        FamilyCard(scene, content, shop, game, look, arrow, y, arrow);
        ++arrow;
        // One step is 430 + 28 = 458, so the cards start at 10, 468, 926 and so on, and y is 2758
        // after the sixth.
        y += kCardHeight + kGap;
    }

    // The sanity labels go on after the cards: 6 and 7 for the two headings and 8 for the line at
    // the foot. A new card or heading shifts these numbers and needs room in the shop's table.
    SectionTitle(scene, content, "charmsTitle", "charmsTitle", y, shop, 6);
    // The heading's height of 80 plus 16 of air.
    y += 96;
    for (int s = 0; s < 2; ++s) {
        SingleRow(scene, content, shop, kCharmLooks[s], y);
        // SingleRow returns nothing, so the row is found again by name. It is dereferenced below
        // without a test, so the name has to be the one SingleRow gave it.
        engine::Node* row = content.Find(kCharmLooks[s].buyName + "Row");
        const bool critical = s == 0;
        // The hint is a child of the row and covers y 150 to 246, just around the buttons at 158
        // to 238 and inside the row's height of 250.
        shop.hints[critical ? Shop::kHintCritical : Shop::kHintRandom] =
            HintTab(scene, *row, critical ? "criticalPercentTab" : "rndPercentTab",
                    critical ? "criticalPercentText" : "rndPercentText",
                    critical ? "upgradeLevel_critical" : "upgradeLevel_random", {200, 150, kCardWidth - 230, 96});
        y += kRowHeight + kGap;
    }
    SectionTitle(scene, content, "timeTitle", "timeTitle", y, shop, 7);
    y += 96;
    // Includes the gap after the last row, so the line that follows is already spaced.
    const float timeHeight = Shop::kTimeBoosts * (kRowHeight + kGap);
    // A container of their own lets the rows count y from 0 and gives the boss hint a parent
    // common to them.
    engine::Node& time = Empty(scene, &content, "timeBoosts", {0, y, engine::kCanvasWidth, timeHeight});
    for (int i = 0; i < Shop::kTimeBoosts; ++i)
        SingleRow(scene, time, shop, TimeBoostLook(i), static_cast<float>(i) * (kRowHeight + kGap));
    // A single hint serves all the time boosts. It sits at y 190 to 300, across the foot of the
    // first row and the top of the second, and is made after the rows.
    shop.hints[Shop::kHintBoss] = HintTab(scene, time, "bossPercentTab", "bossPercentText", "upgradeLevel_boss",
                                          {240, kRowHeight - 60, kCardWidth - 280, 110});
    y += timeHeight;
    TextAt(scene, &content, "sanityHeldCaption", {60, y, 520, 80}, theme::kSmallSize, theme::kDimText,
           engine::TextAlign::Right, "sanityHeld");
    shop.currentSanityTexts[8] = &TextAt(scene, &content, "currentSanityText", {600, y, 420, 80}, theme::kSmallSize,
                                         theme::kBloodRed, engine::TextAlign::Left);
    y += 100;
    // Set last, since y is the full height only now. The anchors span the parent's width and the
    // size adds 0 to it, so the list is as wide as the view and y high, hanging from the edge
    // where y is 0.
    content.rect.anchorMin = {0, 0};
    content.rect.anchorMax = {1, 0};
    content.rect.pivot = {0.5f, 0};
    content.rect.sizeDelta = {0, y};

    // The keys run in rising order from 0 to 1, with the middle colour exactly halfway.
    shop.gradient.keys = {{0, {0.32f, 0.1f, 0.13f, 1}}, {0.5f, theme::kBloodRed}, {1, theme::kCandle}};
    ui::BackButton(scene, &screen, game);
    // Built hidden; whoever opens the screen activates it.
    screen.SetActive(false);
    return screen;
}
