// The tab bar of the fights: a row under the boss with the notes button (its arrow tells
// whether the panel is open), the shop and the stats, and beneath it the panel that unfolds
// downwards. Each boss's tab set holds its night coins counter in the row and its three tabs in
// the panel; the notes tell what the boss does and what night coins are.
#include <vector>

#include "bosses/boss_fight_manager.hpp"
#include "bosses/boss_upgrades_manager.hpp"
#include "bosses/screen_views.hpp"
#include "core/ui_kit.hpp"

namespace {
// Fractions of the fight canvas: the row sits right under the boss, the panel below it stops
// above the fight's way back.
constexpr float kRowY = 0.643f;
constexpr engine::Vec2 kPanelAt{0.5f, 0.672f};  // the panel's top edge: it unfolds from there
constexpr engine::Vec2 kPanelSize{1000, 485};
constexpr float kUnfoldSeconds = 0.25f;
// Folded, the row waits at the bottom and the boss stands larger in the room left.
constexpr float kFoldedRowDrop = 480;
constexpr float kFoldedBossDrop = 227, kFoldedBossScale = 1.3f;

struct TabButton {
    const char* tab;
    const char* captionKey;
    float x, width;
};
constexpr TabButton kButtons[] = {{"mainTab", "shopTab_mainTab", 0.144f, 250},
                                  {"shop", "shopTab_shop", 0.371f, 210},
                                  {"stats", "shopTab_stats", 0.581f, 210}};
constexpr float kCoinsX = 0.856f;  // the counter, its moon to its left

// The panel takes no press until it has unfolded: presses meet its buttons where they will
// stand, not where the squashed panel draws them.
struct StillUntilUnfolded : engine::Component {
    engine::CanvasGroup* group = nullptr;
    void Update() override { group->interactable = node().localScale.y >= 0.999f; }
};

engine::Node& TabPanel(engine::Scene& scene, engine::Node& parent, const std::string& name) {
    engine::Node& panel = ui::Panel(scene, &parent, name, theme::kPanel, theme::kCorner);
    panel.rect.Stretch();
    panel.SetActive(false);
    return panel;
}

void BuildTabSet(engine::Scene& scene, engine::Node& bar, BossUpgradesManager& tabs, const BossRow& boss) {
    const size_t i = static_cast<size_t>(boss.index());
    engine::Node& set = scene.CreateNode(std::string(boss.tabSet), &bar);
    set.rect.Stretch();
    tabs.tabSets[i] = &set;

    // The counter, with the moon of the night coins beside it.
    engine::Node& moon = scene.CreateNode("nightCoinsIcon", &set);
    ui::At(moon, {kCoinsX - 0.14f, kRowY}, {56, 56});
    auto& icon = moon.AddComponent<engine::Image>();
    icon.sprite = "moon";
    icon.color = theme::kCandle;
    engine::Label& coins = ui::Text(scene, &set, "nightCoinsText", "", theme::kTextSize, theme::kCandle,
                                    engine::FontFace::Mono);
    coins.alignment = engine::TextAlign::Left;
    ui::At(coins.node(), {kCoinsX, kRowY}, {250, 80});
    tabs.nightCoinsText[i] = &coins;

    // The panel's three tabs; it is folded until a tab opens it.
    engine::Node& panel = scene.CreateNode("tabs", &set);
    panel.rect.Place(kPanelAt, kPanelSize);
    panel.rect.pivot = {0.5f, 0};
    panel.localScale = {1, 0, 1};
    panel.AddComponent<StillUntilUnfolded>().group = &panel.AddComponent<engine::CanvasGroup>();
    engine::TweenSpec unfold = ui::IdTween(BossUpgradesManager::kHeaderTween, panel, engine::TweenKind::Scale,
                                           {1, 0, 1}, {1, 1, 1}, kUnfoldSeconds, engine::Ease::OutCubic);
    unfold.unscaledTime = true;  // the fights' lesson holds time at 0 under it
    scene.tweens().Add(unfold);

    engine::Node& notes = TabPanel(scene, panel, "mainTab");
    notes.SetActive(true);  // the folded panel holds the notes until another tab opens
    ui::At(ui::Caption(scene, &notes, "bossNotes", "fightNotes_" + std::string(boss.key), theme::kTextSize).node(),
           {0.5f, 0.33f}, {920, 250});
    ui::At(ui::Caption(scene, &notes, "coinNotes", "fightNotesCoins", theme::kSmallSize, theme::kDimText).node(),
           {0.5f, 0.78f}, {920, 170});
    tabs.mainTab[i] = &notes;
    tabs.shopTab[i] = &TabPanel(scene, panel, "shopTab");
    tabs.statsTab[i] = &TabPanel(scene, panel, "statsTab");
    set.SetActive(false);
}
}  // namespace

void BuildBossTabBar(engine::Scene& scene, engine::Node& fightsCanvas, BossUpgradesManager& tabs,
                     const BossFightManager& fights) {
    engine::Node& bar = scene.CreateNode("bossTabBar", &fightsCanvas);
    bar.rect.Stretch();
    // Each fight's stage (its boss and the place to tap it) steps back while the panel is open.
    std::vector<std::pair<engine::Node*, engine::Node*>> stages;  // the stage, its place to tap
    for (const BossFightScene& fight : fights.fights) stages.emplace_back(fight.bossObj->parent(), fight.attackButton);
    auto place = [&scene, &bar, stages](bool open, float seconds) {
        auto& tweens = scene.tweens();
        auto to = [&](engine::Node& n, engine::Vec3 position, float scale) {
            tweens.KillTweensOn(n);
            if (seconds <= 0) {
                n.localPosition = position;
                n.localScale = {scale, scale, 1};
                return;
            }
            tweens.MoveTo(n, position, seconds, engine::Ease::OutCubic, 0, true);
            tweens.ScaleTo(n, {scale, scale, 1}, seconds, engine::Ease::OutCubic, 0, true);
        };
        to(bar, {0, open ? 0 : kFoldedRowDrop, 0}, 1);
        const float scale = open ? 1 : kFoldedBossScale;
        for (auto [stage, tapArea] : stages) {
            to(*stage, {0, open ? 0 : kFoldedBossDrop, 0}, scale);
            // Taps meet the rect as laid out, unscaled: the place to tap grows with the boss drawn.
            const float pad = -stage->rect.sizeDelta.x * (scale - 1) / 2;
            tapArea->rect.Stretch(pad, pad, pad, pad);
        }
    };
    place(false, 0);
    tabs.onFold = [place](bool open) { place(open, kUnfoldSeconds); };
    for (const TabButton& b : kButtons) {
        const std::string tab = b.tab;
        engine::Button& button = ui::MakeButton(scene, &bar, "OpenUpgradeTab(" + tab + ")",
                                                [&tabs, tab] { tabs.OpenUpgradeTab(tab); });
        ui::At(button.node(), {b.x, kRowY}, {b.width, 90});
        engine::Label& caption = ui::Caption(scene, &button.node(), "label", b.captionKey);
        if (tab != "mainTab") {
            ui::At(caption.node(), {0.5f, 0.5f}, {b.width - 20, 80});
            continue;
        }
        // The notes button carries the arrow that says which way the panel will go.
        ui::At(caption.node(), {0.6f, 0.5f}, {b.width - 90, 80});
        engine::Node& arrow = scene.CreateNode("upTab", &button.node());
        ui::At(arrow, {0.16f, 0.5f}, {54, 54});
        auto& image = arrow.AddComponent<engine::Image>();
        image.sprite = tabs.upSprite;
        image.color = theme::kPaleText;
        tabs.upTab = &image;
    }
    for (const BossRow& boss : kBosses) BuildTabSet(scene, bar, tabs, boss);
}
