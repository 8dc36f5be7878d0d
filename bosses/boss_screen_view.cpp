// The boss selection screen: its title, a card per boss (the one to beat and the next, each in
// its column), the roster strip that tells every boss as beaten, awake or asleep, the free
// boost tab, and each boss's splash art over all of it with the way into the fight.
#include "bosses/boss_fight_manager.hpp"
#include "bosses/boss_screen_manager.hpp"
#include "bosses/screen_views.hpp"
#include "core/idle_game.hpp"
#include "core/screen_table.hpp"
#include "core/ui_kit.hpp"

namespace {

using engine::Color;

constexpr Color kCard{0.16f, 0.08f, 0.09f, 1};
constexpr Color kGloom{0.03f, 0.02f, 0.03f, 1};  // a splash art hides the screen under it
constexpr Color kAwake{0.86f, 0.32f, 0.3f, 1};
constexpr float kMarkSize = 30;

void BuildEntry(engine::Scene& scene, engine::Node& screen, BossScreenManager& m, const BossRow& boss) {
    const std::string key(boss.key);
    engine::Button& entry = ui::MakeButton(scene, &screen, "OpenSplashArt(" + key + ")", [&m, key] { m.OpenSplashArt(key); },
                                           kCard);
    // The boss to beat and the next are always of different parity, so they never share a column.
    // Top to bottom: the portrait, the line a sealed card says, the name.
    ui::At(entry.node(), {boss.index() % 2 == 0 ? 0.27f : 0.73f, 0.455f}, {470, 390});
    engine::Node& portrait = BossPortrait(scene, entry.node(), boss);
    portrait.localScale = {0.28f, 0.28f, 1};
    ui::At(portrait, {0.5f, 0.28f}, {700, 700});
    ui::At(ui::Caption(scene, &entry.node(), "label", key + "Name", theme::kTextSize, theme::kPaleText,
                       engine::FontFace::Display).node(), {0.5f, 0.875f}, {450, 80});
    // Dims the whole card while the boss is not yet to be fought, its line under the portrait.
    engine::Node& sealed = ui::Panel(scene, &entry.node(), "sealed", {0.02f, 0.01f, 0.02f, 0.72f}, 24);
    sealed.rect.Stretch();
    ui::At(ui::Caption(scene, &sealed, "text", "bossSealed", theme::kSmallSize, theme::kDimText).node(), {0.5f, 0.66f},
           {440, 100});
    sealed.SetActive(false);
    entry.node().SetActive(false);
    m.entries[static_cast<size_t>(boss.index())] = &entry.node();
}

// A line of the strip: the boss's name and one of three words.
void BuildMark(engine::Scene& scene, engine::Node& strip, BossScreenManager& m, const BossRow& boss) {
    const std::string key(boss.key);
    engine::Node& mark = scene.CreateNode(key + "Mark", &strip);
    // Two columns of seven, in roster order down each column.
    constexpr int kRows = (kBossCount + 1) / 2;
    const int i = boss.index();
    ui::At(mark, {i < kRows ? 0.25f : 0.75f, (static_cast<float>(i % kRows) + 0.5f) / kRows}, {470, 44});
    ui::At(ui::Caption(scene, &mark, "name", key + "Name", kMarkSize, theme::kPaleText).node(), {0.35f, 0.5f},
           {330, 44});
    for (auto [state, color] : {std::pair{"beaten", theme::kDimText}, std::pair{"awake", kAwake},
                                std::pair{"asleep", theme::kDimText}}) {
        engine::Label& word = ui::Caption(scene, &mark, state, std::string("boss_") + state, kMarkSize, color);
        ui::At(word.node(), {0.85f, 0.5f}, {140, 44});
        word.node().SetActive(false);
    }
    m.marks[static_cast<size_t>(boss.index())] = &mark;
}

void BuildSplashArt(engine::Scene& scene, engine::Node& screen, BossScreenManager& m, const BossRow& boss) {
    const std::string key(boss.key);
    engine::Node& art = ui::Panel(scene, &screen, std::string(boss.splashArt), kGloom);
    art.rect.Stretch();
    art.rect.pivot = {0.5f, 0.5f};
    art.GetComponent<engine::Image>()->raycastTarget = true;  // the cards under it wait
    ui::At(ui::Caption(scene, &art, "name", key + "Name", theme::kTitleSize, theme::kBloodRed, engine::FontFace::Display)
               .node(), {0.5f, 0.19f}, {1000, 130});
    ui::At(BossPortrait(scene, art, boss), {0.5f, 0.42f}, {700, 700});
    ui::At(ui::Caption(scene, &art, "omen", key + "Omen", theme::kTextSize, theme::kPaleText).node(), {0.5f, 0.67f},
           {940, 200});
    engine::Button& fight = ui::MakeButton(scene, &art, "ReturnButton(" + key + ")",
                                           [&m, key] { m.bossFight->ReturnButton(key); }, theme::kBloodRed);
    ui::At(fight.node(), {0.5f, 0.8f}, {560, 130});
    ui::At(ui::Caption(scene, &fight.node(), "label", "bossFace", theme::kTextSize).node(), {0.5f, 0.5f}, {540, 120});
    engine::Button& close = ui::MakeButton(scene, &art, "CloseSplashArt()", [&m] { m.CloseSplashArt(); });
    ui::At(close.node(), {0.5f, 0.9f}, {440, 100});
    ui::At(ui::Caption(scene, &close.node(), "label", "bossNotYet", theme::kSmallSize).node(), {0.5f, 0.5f}, {420, 90});
    scene.Get<ScreenTable>().AddPopup(art, close);
    art.SetActive(false);
    m.splashArts[static_cast<size_t>(boss.index())] = &art;
}

// The free boost: a quarter more tap damage until the next death or time-out.
void BuildBoostTab(engine::Scene& scene, engine::Node& screen, BossScreenManager& m) {
    engine::Node& tab = ui::Panel(scene, &screen, "adTab_NoAds", kCard, 24);
    ui::At(tab, {0.5f, 0.62f}, {940, 160});
    ui::At(ui::Caption(scene, &tab, "text", "bossBoostOffer", 30).node(), {0.355f, 0.5f}, {590, 140});
    engine::Button& take = ui::MakeButton(scene, &tab, "GetBoost()", [&m] { m.GetBoost(); }, theme::kBloodRed);
    ui::At(take.node(), {0.8f, 0.5f}, {220, 96});
    ui::At(ui::Caption(scene, &take.node(), "label", "bossBoostTake", theme::kSmallSize).node(), {0.5f, 0.5f}, {210, 90});
    m.adTab_NoAds = &tab;
}

}  // namespace

engine::Node& BuildBossScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, BossScreenManager& m) {
    engine::Node& screen = ui::PendingScreen(scene, &canvas, game, "bossScreenGroup", "bossRoom", "\u2620");
    m.bossScreen = &screen;
    screen.Find("icon")->SetActive(false);
    ui::At(*screen.Find("title"), {0.5f, 0.16f}, {960, 120});
    screen.Find("pendingText")->SetActive(false);
    engine::Label& empty = ui::Caption(scene, &screen, "emptyText", "noBossAwake", theme::kTextSize, theme::kDimText);
    ui::At(empty.node(), {0.5f, 0.455f}, {860, 300});
    m.emptyText = &empty.node();
    for (const BossRow& boss : kBosses) BuildEntry(scene, screen, m, boss);
    BuildBoostTab(scene, screen, m);
    engine::Node& strip = scene.CreateNode("roster", &screen);
    ui::At(strip, {0.5f, 0.27f}, {1020, 7 * 44});  // the columns apart: long names meet no word
    for (const BossRow& boss : kBosses) BuildMark(scene, strip, m, boss);
    for (auto [field, name] : {std::pair{&BossScreenManager::defautBg, "defautBg"},
                               std::pair{&BossScreenManager::postItTab, "postItTab"},
                               std::pair{&BossScreenManager::percentTab, "percentTab"},
                               std::pair{&BossScreenManager::arenaTab, "arenaTab"}}) {
        engine::Node& n = scene.CreateNode(name, &screen);
        m.*field = &n;
    }
    for (const BossRow& boss : kBosses) BuildSplashArt(scene, screen, m, boss);
    return screen;
}
