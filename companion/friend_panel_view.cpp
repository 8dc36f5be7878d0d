// The Friend's look: the dialogue panel over every screen, and the hints and blockers of the
// guided steps, each inside the screen it belongs to so it shows and hides with it.
#include <string>

#include "companion/friend_manager.hpp"
#include "companion/friend_views.hpp"
#include "companion/spotlight.hpp"
#include "core/idle_game.hpp"
#include "core/page_manager.hpp"
#include "core/screen_table.hpp"
#include "core/ui_kit.hpp"
#include "engine/tween.hpp"
#include "progression/bravery_manager.hpp"
#include "progression/upgrade_manager.hpp"
#include "worlds/underworld_manager.hpp"

namespace {

constexpr int kFriendCanvasOrder = 8;  // over the screens and the fights, under the popups a player answers first
constexpr engine::Color kVeil{0.01f, 0.005f, 0.015f, 0.8f};
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kGlow{0.9f, 0.72f, 0.45f, 1};

engine::Node& Stretched(engine::Scene& scene, engine::Node* parent, const std::string& name) {
    engine::Node& n = scene.CreateNode(name, parent);
    n.rect.Stretch();
    return n;
}

// A veil that catches every press, with a window around target (none: no window).
Spotlight& Veil(engine::Scene& scene, engine::Node* parent, const std::string& name, engine::Node* target) {
    // The root holds the Spotlight and the panels; the panels, not the root, catch the presses.
    // Callers keep the root's node, so showing or hiding that one node switches the whole veil.
    engine::Node& root = Stretched(scene, parent, name);
    Spotlight& spot = root.AddComponent<Spotlight>();
    spot.target = target;
    for (size_t i = 0; i < spot.veils.size(); ++i) {
        engine::Node& veil = ui::Panel(scene, &root, "veil" + std::to_string(i), kVeil);
        veil.GetComponent<engine::Image>()->raycastTarget = true;
        spot.veils[i] = &veil;
    }
    root.SetActive(false);
    return spot;
}

// The highlight's own button in the window, glowing, doing what the control beneath does.
engine::Button& HighlightButton(engine::Scene& scene, Spotlight& spot, const std::string& name,
                                std::function<void()> call) {
    // The button is a child of the veil, so it shows and hides with it. The call given here is the
    // real action; listeners that the tutorial states add run beside it and lead the lesson on.
    engine::Button& b = ui::MakeButton(scene, &spot.node(), name, std::move(call), kClear);
    auto& image = *b.node().GetComponent<engine::Image>();
    image.outlineColor = kGlow;
    b.normalColor = kClear;
    b.pressedColor = {1, 1, 1, 0.15f};
    // Ties the button to the Spotlight's window. BuildWorldHints undoes this when there is no
    // control beneath to follow.
    spot.control = &b.node();
    return b;
}

// Relies on the cost label being a direct child of its button. With no label the result is null,
// and the veil is built without a window.
engine::Node* ButtonOf(engine::Label* caption) { return caption ? caption->node().parent() : nullptr; }

engine::Button* NavButton(IdleGame& game, const std::string& id) {
    // Buttons are found by node name: the id boss looks for screenButtons/ChangeTabs(boss). A name
    // that is not there gives null, which EnableButtons and DisableButtons skip.
    engine::Node* n = game.scene().Get<ScreenTable>().Canvas("main")->Find("screenButtons/ChangeTabs(" + id + ")");
    return n ? n->GetComponent<engine::Button>() : nullptr;
}

void BuildPanel(engine::Scene& scene, engine::Node& canvas, FriendManager& f) {
    // Made before the panel on the same canvas, so the flash lies behind the dialogue.
    engine::Node& filter = ui::Panel(scene, &canvas, "whiteFilter", {0.85f, 0.82f, 0.86f, 0.3f});
    filter.rect.Stretch();
    filter.SetActive(false);
    f.whiteFilter = &filter;

    // Opaque: no text of the screen under it shows through.
    engine::Node& panel = ui::Panel(scene, &canvas, "friendGroup", {0.07f, 0.05f, 0.09f, 1}, theme::kCorner);
    // Positions inside are fixed to this 1020 by 480. The portrait ends at x 308, the text column
    // runs from 340 to 990, and the skip button shares that right edge (690 + 300). The dialogue
    // ends at y 374, just 4 above the button at 378, so a taller text box would run into it.
    panel.rect.Place({0.5f, 0}, {1020, 480}, {0, 1010});
    auto& frame = *panel.GetComponent<engine::Image>();
    frame.outline = true;
    frame.outlineColor = theme::kDusk;
    frame.raycastTarget = true;  // presses on the panel stay on it
    f.friendGroup = &panel;

    engine::Node& portrait = ui::Panel(scene, &panel, "portraitFrame", {0.03f, 0.02f, 0.04f, 1}, theme::kCorner);
    portrait.rect.Place({0, 0}, {280, 280}, {28, 36});
    portrait.GetComponent<engine::Image>()->outline = true;
    portrait.GetComponent<engine::Image>()->outlineColor = theme::kPanelEdge;
    engine::Node& face = scene.CreateNode("friendImage", &portrait);
    face.rect.Stretch(16, 16, 16, 16);
    f.friendImage = &face.AddComponent<engine::Image>();

    engine::Label& speaker = ui::Text(scene, &panel, "friendName_", "", theme::kTextSize, theme::kDusk,
                                      engine::FontFace::Display);
    speaker.alignment = engine::TextAlign::Left;
    speaker.node().rect.Place({0, 0}, {650, 72}, {340, 26});
    f.friendName_ = &speaker;
    engine::Label& line = ui::Text(scene, &panel, "dialogueText", "", 38, theme::kPaleText);
    line.alignment = engine::TextAlign::TopLeft;
    line.node().rect.Place({0, 0}, {650, 270}, {340, 104});
    f.dialogueText = &line;

    engine::Button& skip = ui::MakeButton(scene, &panel, "skipButton", [] {});
    skip.onClick.RemoveAllListeners();  // only the states add to it
    skip.node().AddComponent<engine::CanvasGroup>();  // dims caption and all while the boss button waits
    skip.node().rect.Place({0, 0}, {300, 84}, {690, 378});
    ui::Caption(scene, &skip.node(), "caption", "friendSkip", theme::kSmallSize, theme::kCandle).node().rect.Stretch();
    f.skipButton = &skip;
    scene.Get<ScreenTable>().AddPopup(panel, skip);  // once its lock lets go, the back key goes on
    panel.SetActive(false);

    // OpenTab rewinds and plays this by its id, so each new line pops the panel from 0.92 to full
    // size.
    scene.tweens().Add(ui::IdTween("tutorialTab", panel, engine::TweenKind::Scale, {0.92f, 0.92f, 1}, {1, 1, 1}, 0.25f,
                                   engine::Ease::OutBack));
    engine::TweenSpec tremble = ui::IdTween("finalFight", portrait, engine::TweenKind::Scale, {1, 1, 1},
                                            {1.08f, 1.08f, 1}, 0.12f, engine::Ease::InOutSine);
    // With yoyo, an even number of passes ends at the starting scale; an odd one would leave the
    // portrait enlarged at 1.08. Without autoPlay it waits to be played by its id.
    tremble.loops = 6;
    tremble.yoyo = true;
    scene.tweens().Add(tremble);

    engine::Node& end = ui::Panel(scene, &canvas, "endGameGroup", theme::kNight);
    end.rect.Stretch();
    end.GetComponent<engine::Image>()->raycastTarget = true;
    ui::Caption(scene, &end, "endGameText", "friendEndGame", theme::kTitleSize * 0.7f, theme::kPaleText,
                engine::FontFace::Display)
        .node().rect.Stretch(80, 600, 80, 600);
    end.SetActive(false);
    f.endGameGroup = &end;
}

// The main screen: the tap hint, the blockers of the room and of the screen buttons, the arrow
// to the upgrades, and the boss tutorial's blocker around the boss button.
void BuildMainScreenHints(engine::Scene& scene, IdleGame& game, FriendManager& f) {
    engine::Node& main = *game.scene().Get<ScreenTable>().Canvas("main");
    f.mainScreen = &main;
    // The way home is the upgrade screen's own back button, not one of the main screen's row, so
    // it is looked up on a different canvas.
    engine::Node* back = game.scene().Get<ScreenTable>().Canvas("upgrade")->Find("ChangeTabs(main)");
    f.homeBtn = back ? back->GetComponent<engine::Button>() : nullptr;
    f.upgradesBtn = NavButton(game, "upgrade");
    f.diaryBtn = NavButton(game, "diary");
    f.bossFightBtn = NavButton(game, "boss");
    f.braveryBtn = NavButton(game, "bravery");

    Spotlight& room = Veil(scene, &main, "sceneBlock", nullptr);
    // Replaces the full stretch from Veil: the header and the screen buttons stay outside, so the
    // room can be blocked while they are free or under veils of their own.
    room.node().rect.Stretch(0, theme::kHeaderHeight, 0, theme::kNavHeight);
    f.sceneBlock = &room.node();

    engine::Node& tapHere = scene.CreateNode("tapHereObj", &main);
    ui::At(tapHere, {0.5f, 0.5f}, {700, 120}, {0, 290});
    ui::Caption(scene, &tapHere, "tapHereText", "friendTapHere", theme::kTextSize, theme::kCandle,
                engine::FontFace::Display)
        .node().rect.Stretch();
    engine::TweenSpec pulse = ui::IdTween("tapHere", tapHere, engine::TweenKind::Scale, {1, 1, 1}, {1.08f, 1.08f, 1}, 0.6f,
                                          engine::Ease::InOutSine);
    pulse.loops = -1;
    pulse.yoyo = true;
    pulse.autoPlay = true;
    scene.tweens().Add(pulse);
    tapHere.SetActive(false);
    f.tapHereObj = &tapHere;

    engine::Node* nav = main.Find("screenButtons");
    // A child of the button row, so it covers just that row, with its window on the upgrades
    // button, where the arrow points.
    Spotlight& tabs = Veil(scene, nav, "blockTabs", f.upgradesBtn ? &f.upgradesBtn->node() : nullptr);
    f.blockTabs = &tabs.node();

    engine::Node& arrow = ui::Text(scene, &main, "upgradeArrow", "\u2B07", 110, kGlow, engine::FontFace::Symbol).node();
    arrow.SetActive(false);
    f.upgradeArrow = &arrow;
    // The window is tied to the arrow, so the arrow has to exist first. OpenTab and EnableButtons
    // hide both together.
    tabs.openWhile = &arrow;
    if (f.upgradesBtn) {
        // The button's world rectangle is read once and used as a position in the main canvas, so
        // the button must already be in place. The arrow is as wide as the button and ends 10
        // above it: a button at y 1700 gives an arrow from 1560 to 1690.
        const engine::Rect cell = f.upgradesBtn->node().WorldRect();
        arrow.rect.Place({0, 0}, {cell.w, 130}, {cell.x, cell.y - 140});
    }
    engine::TweenSpec bob = ui::IdTween("upgradeArrow", arrow, engine::TweenKind::Scale, {1, 1, 1}, {1, 0.85f, 1}, 0.5f,
                                        engine::Ease::InOutSine);
    bob.loops = -1;
    bob.yoyo = true;
    bob.autoPlay = true;
    scene.tweens().Add(bob);

    // While this veil is active, RefreshSkipButton keeps the panel's skip button dimmed and
    // locked, so showing it changes more than the look of the button row.
    f.bossTutorialBlock2 = &Veil(scene, nav, "bossTutorialBlock2", f.bossFightBtn ? &f.bossFightBtn->node() : nullptr).node();
}

// The boss lesson's veil and banner lie over the dialogue panel, which stays open beneath them:
// the banner's button is the only way on, and the panel's own shows dimmed and out of reach.
void BuildBossLesson(engine::Scene& scene, engine::Node& canvas, FriendManager& f) {
    // Veil first, banner second, both after the panel: on a shared canvas the later one lies on
    // top, so the banner's button stays within reach.
    f.bossTutorialBlock = &Veil(scene, &canvas, "bossTutorialBlock", nullptr).node();
    engine::Node& banner = ui::Panel(scene, &canvas, "bossTutorialHeader", theme::kPanel, theme::kCorner);
    banner.rect.Place({0.5f, 0}, {1000, 300}, {0, theme::kHeaderHeight + 40});
    banner.GetComponent<engine::Image>()->outline = true;
    banner.GetComponent<engine::Image>()->outlineColor = theme::kBloodRed;
    ui::Caption(scene, &banner, "bossTutorialText", "friendBossTutorial", 38, theme::kPaleText)
        .node().rect.Place({0, 0}, {940, 170}, {30, 16});
    engine::Button& next = ui::MakeButton(scene, &banner, "bossTutorialBtn", [] {});
    next.onClick.RemoveAllListeners();
    next.node().rect.Place({0.5f, 0}, {360, 84}, {0, 196});
    ui::Caption(scene, &next.node(), "caption", "friendSkip", theme::kSmallSize, theme::kCandle).node().rect.Stretch();
    banner.SetActive(false);
    f.bossTutorialHeader = &banner;
    f.bossTutorialBtn = &next;
}

// The upgrade list's pages and the highlight over each upgrade the Friend points at.
void BuildUpgradeHints(engine::Scene& scene, IdleGame& game, FriendManager& f, UpgradeManager& shop) {
    using Shop = UpgradeManager;
    f.upgradePage.view = shop.scrollRect;
    // Keep the order: FriendManager::Update compares page numbers counted from zero, 1 for the
    // second page and 3 for the fourth. In this list those places hold production and monster
    // penetration; the single upgrades come after the families.
    for (Shop::Family family : {Shop::kClick, Shop::kProduction, Shop::kClickCount, Shop::kMonsterPenetration,
                                Shop::kClickBoost, Shop::kBloodPotion})
        f.upgradePage.Pages.push_back(shop.familyWidgets[family].page->node().parent());
    for (Shop::Single single : {Shop::kRandomBoost, Shop::kCritical})
        f.upgradePage.Pages.push_back(shop.singleWidgets[single].description->node().parent());

    // One row for each upgrade to highlight. The member pointers say which fields of FriendManager
    // to fill, so a single loop builds them; call is just the button's node name, and buy does the
    // work.
    struct Highlight {
        engine::Node* FriendManager::*block;
        engine::Button* FriendManager::*button;
        const char* blockName;
        std::string call;
        engine::Label* cost;  // the label inside the control beneath
        std::function<void()> buy;
    };
    Shop* s = &shop;
    // The field names do not tell the purchase: theEye is the click boost, reaper the blood
    // potion, lucifer monster penetration and sleepwalker the critical upgrade. For dreamEater,
    // the window goes around the control holding the first production cost, and a press calls
    // BuyProductionUpgrade(0).
    const Highlight highlights[] = {
        {&FriendManager::batUpgradeBlock, &FriendManager::batUppgradeButton, "batUpgradeBlock", "BuyClickUpgrade(0)",
         shop.familyWidgets[Shop::kClick].tiers[0].costText, [s] { s->BuyClickUpgrade(0); }},
        {&FriendManager::dreamEaterUpgradeBlock, &FriendManager::dreamEaterBtn, "dreamEaterUpgradeBlock",
         "BuyProductionUpgrade(0)", shop.familyWidgets[Shop::kProduction].tiers[0].costText,
         [s] { s->BuyProductionUpgrade(0); }},
        {&FriendManager::theEyeUpgradeBlock, &FriendManager::theEyeBtn, "theEyeUpgradeBlock", "ClickBoostUpgrade(0)",
         shop.familyWidgets[Shop::kClickBoost].tiers[0].costText, [s] { s->ClickBoostUpgrade(0); }},
        {&FriendManager::reaperUpgradeBlock, &FriendManager::reaperBtn, "reaperUpgradeBlock", "BloodPotionUpgrade(0)",
         shop.familyWidgets[Shop::kBloodPotion].tiers[0].costText, [s] { s->BloodPotionUpgrade(0); }},
        {&FriendManager::luciferUpgradeBlock, &FriendManager::luciferBtn, "luciferUpgradeBlock",
         "BuyMonsterPenetration(0)", shop.familyWidgets[Shop::kMonsterPenetration].tiers[0].costText,
         [s] { s->BuyMonsterPenetration(0); }},
        {&FriendManager::sleepwalkerUpgradeBlock, &FriendManager::sleepwalkerBtn, "sleepwalkerUpgradeBlock", "BuyCrit",
         shop.singleWidgets[Shop::kCritical].costText, [s] { s->BuyCrit(); }},
    };
    for (const Highlight& h : highlights) {
        Spotlight& spot = Veil(scene, game.scene().Get<ScreenTable>().Canvas("upgrade"), h.blockName, ButtonOf(h.cost));
        f.*h.block = &spot.node();
        f.*h.button = &HighlightButton(scene, spot, h.call, h.buy);
    }
}

void BuildBraveryHint(engine::Scene& scene, FriendManager& f, BraveryManager& bravery) {
    // Without a Prestige node the target is null and the veil has no window. The bravery screen
    // must be built before this, since the search starts from it.
    engine::Node* prestige = bravery.bravery->Find("Prestige");
    Spotlight& spot = Veil(scene, bravery.bravery, "braveryTutorial", prestige);
    f.braveryTutorial = &spot.node();
    // A press here calls Prestige itself, so the lesson carries out a real prestige.
    f.getBraveryPointsBtn = &HighlightButton(scene, spot, "Prestige", [&bravery] { bravery.Prestige(); });
}

// The diary's and the underworld's tutorial pieces, and the arena's introduction.
void BuildWorldHints(engine::Scene& scene, ScreenTable& screens, IdleGame& game, FriendManager& f,
                     UnderworldManager& underworld) {
    // No window: while this is shown the diary's own controls stay covered, and the button in the
    // middle is the way on.
    Spotlight& diary = Veil(scene, screens.Canvas("diary"), "diaryBlock", nullptr);
    f.diaryBlock = &diary.node();
    engine::Button& mode = ui::MakeButton(scene, &diary.node(), "diaryChangeModeButton", [] {});
    mode.onClick.RemoveAllListeners();
    ui::At(mode.node(), {0.5f, 0.5f}, {420, 100});
    ui::Caption(scene, &mode.node(), "caption", "friendSkip", theme::kSmallSize, theme::kCandle).node().rect.Stretch();
    f.diaryChangeModeButton = &mode;

    engine::Node& hub = *game.scene().Get<ScreenTable>().Canvas("under");
    f.underContentOriginal = underworld.limbo;
    engine::Node& tutorialContent = ui::Panel(scene, &hub, "underContentTutorial", theme::kNight);
    tutorialContent.rect.Stretch(0, theme::kHeaderHeight, 0, 0);
    engine::Button& way = ui::MakeButton(scene, &tutorialContent, "underButton", [] {});
    way.onClick.RemoveAllListeners();
    ui::At(way.node(), {0.5f, 0.5f}, {620, 160});
    ui::Caption(scene, &way.node(), "caption", "friendMonsterWorld", theme::kTextSize, theme::kCandle,
                engine::FontFace::Display)
        .node().rect.Stretch();
    tutorialContent.SetActive(false);
    f.underContentTutorial = &tutorialContent;
    f.underButton = &way;
    engine::Node& tab = ui::Panel(scene, &hub, "underTutorialTab", theme::kPanel, theme::kCorner);
    tab.rect.Place({0.5f, 0}, {1000, 200}, {0, theme::kHeaderHeight + 40});
    ui::Caption(scene, &tab, "caption", "friendUnderTutorial", 38, theme::kPaleText).node().rect.Stretch(24, 12, 24, 12);
    tab.SetActive(false);
    f.underTutorialTab = &tab;

    engine::Node* arenaDoor = hub.Find("limbo/ChangeTabs(arena)");
    Spotlight& shadow = Veil(scene, &hub, "underworldShadow", arenaDoor);
    f.underworldShadow = &shadow.node();
    UnderworldManager* u = &underworld;
    engine::Button& arena = HighlightButton(scene, shadow, "ChangeTabs(arena)", [u] { u->ChangeTabs("arena"); });
    // Unlike the other highlights, this button is hidden on its own as well as with its veil, so
    // showing underworldShadow is not enough: underworldArenaBtn must be shown too. HideHighlights
    // hides both.
    arena.node().SetActive(false);
    f.underworldArenaBtn = &arena;
    if (!arenaDoor) {  // until the hub has its own door to the arena, the highlight is the door
        // Without a door there is no window to sit in, so the Spotlight lets go of the button and
        // it gets a fixed place. It also needs a caption, since no control shows through from
        // beneath.
        shadow.control = nullptr;
        ui::At(arena.node(), {0.5f, 0.5f}, {520, 160});
        ui::Caption(scene, &arena.node(), "caption", "friendArena", theme::kTextSize, theme::kCandle,
                    engine::FontFace::Display)
            .node().rect.Stretch();
    }
}

}  // namespace

// Needs the screens in the table and the upgrade, bravery and underworld views built beforehand,
// since the hints are placed by their nodes. Button handlers keep pointers or references to those
// managers, which must outlive the buttons. BuildPanel goes before BuildBossLesson so that the
// lesson's veil covers the panel.
void BuildFriend(engine::Scene& scene, ScreenTable& screens, IdleGame& game, FriendManager& f, UpgradeManager& upgrades,
                 BraveryManager& bravery, UnderworldManager& underworld) {
    engine::Node& canvas = scene.CreateNode("FriendCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = kFriendCanvasOrder;
    canvas.rect.Stretch();
    BuildPanel(scene, canvas, f);
    BuildBossLesson(scene, canvas, f);
    // Portrait names are padded to two digits: 7 gives friendPortrait07, and the last, 43, gives
    // friendPortrait43.
    for (int i = 0; i < FriendManager::kPortraits; ++i)
        f.friendSprite[static_cast<size_t>(i)] = (i < 10 ? "friendPortrait0" : "friendPortrait") + std::to_string(i);

    f.header = game.header;
    f.backHeader = game.backHeader;
    // Lies inside the header and has no window, so it blocks the whole header and hides along with
    // it.
    f.blockBackHeader = &Veil(scene, game.header, "blockBackHeader", nullptr).node();
    BuildMainScreenHints(scene, game, f);
    BuildUpgradeHints(scene, game, f, upgrades);
    BuildBraveryHint(scene, f, bravery);
    BuildWorldHints(scene, screens, game, f, underworld);
}
