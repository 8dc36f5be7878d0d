// The arena bosses: the page that says what the next one asks, its fight drawn over the arena
// (the boss larger and darker than in the runs, its bars, the timer, the way out), and the defeat panel
// that the main screen shows after a time-out.
#include <fmt/format.h>

#include "arena/arena_boss_fight.hpp"
#include "arena/arena_view_kit.hpp"
#include "arena/screen_views.hpp"
#include "bosses/hit_effects.hpp"
#include "bosses/screen_views.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "core/screen_table.hpp"
#include "engine/localization.hpp"

using namespace arena::view;

namespace {
// Each arena boss is one of the run's monsters grown into its master.
constexpr int kRunIndex[kArenaBossCount] = {2, 0, 3, 5, 6, 7, 8, 9, 10, 11};

// Where the page has nothing to ask, it says why its fight stays shut: before Reflex dies no
// master comes out, and after the last one none is left.
class ShutReason : public engine::Component {
public:
    const ArenaBossFight* fight = nullptr;
    void LateUpdate() override {  // after the fight's own frame has written the page
        const std::string_view key = !fight->explanationText->text.empty() ? ""
                          : fight->data->reflexIsAlive          ? "arenaBossesAfterReflex"
                          : !fight->gameData->muleIsAlive       ? "arenaBossesAllBeaten"
                                                                : "";
        const auto& tr = scene().Get<engine::Localization>();
        if (key == key_ && tr.LanguageName() == language_) return;
        key_ = key;
        language_ = tr.LanguageName();
        node().GetComponent<engine::Label>()->text = key.empty() ? "" : tr.Text(key_);
    }

private:
    std::string key_ = "-", language_;
};
}  // namespace

engine::Node& BuildArenaBosses(engine::Scene& scene, engine::Node& arena, engine::Node& mainCanvas, ArenaBossFight& f) {
    engine::Node& page = Page(scene, arena, "bossesScreen", "arenaBossesTitle");
    f.bossScreenGroup = &page;
    engine::Node& panel = Box(scene, &page, "group", {90, 140, 900, 900}, theme::kPanel);
    f.group = &panel;
    Picture(scene, &panel, "mark", "skullBones", {300, 40, 300, 300}, theme::kBloodRed);
    Line(scene, &panel, "hint", {40, 360, 820, 120}, theme::kSmallSize, theme::kDimText, engine::TextAlign::Center,
         "arenaBossesHint");
    f.explanationText = &Line(scene, &panel, "explanationText", {40, 480, 820, 240}, theme::kTextSize, theme::kPaleText,
                              engine::TextAlign::Center);
    Line(scene, &panel, "shutReason", {40, 480, 820, 240}, theme::kTextSize, theme::kDimText, engine::TextAlign::Center)
        .node()
        .AddComponent<ShutReason>()
        .fight = &f;
    engine::Button& fight = ButtonAt(scene, &panel, "Fight(0)", {200, 740, 500, 130}, [&f] { f.Fight(0); }, theme::kBloodRed);
    Line(scene, &fight.node(), "label", {10, 10, 480, 110}, theme::kTextSize, theme::kPaleText, engine::TextAlign::Center,
         "arenaFight");
    fight.interactable = false;
    f.fightBtn = &fight;

    engine::Node& screen = Box(scene, &arena, "bossFightGroup",
                               {0, arena::kRankTop, engine::kCanvasWidth, engine::kCanvasHeight - arena::kRankTop},
                               {0.04f, 0.01f, 0.02f, 1}, 0);
    f.bossFightGroup = &screen;
    f.bossNameText = &Line(scene, &screen, "bossNameText", {40, 20, 1000, 100}, theme::kTitleSize * 0.8f, theme::kBloodRed,
                           engine::TextAlign::Center);
    f.bossNameText->font = engine::FontFace::Display;
    f.healthBar = &EasedBar(scene, screen, "healthBar", {90, 140, 900, 56}, theme::kBloodRed);
    f.healthText = &Line(scene, &screen, "healthText", {90, 200, 900, 60}, theme::kSmallSize, theme::kPaleText,
                         engine::TextAlign::Center);
    for (int i = 0; i < kArenaBossCount; ++i) {
        engine::Node& boss = MonsterFigure(scene, screen, fmt::format("arenaBoss{}", i), kRunIndex[i], {115, 290, 850, 850});
        // Darker and crowned in blood: the master, not the run's beast.
        Picture(scene, &boss, "crown", "pentagram", {310, 0, 230, 230}, {0.55f, 0.05f, 0.08f, 0.9f});
        f.bosses[static_cast<size_t>(i)] = &boss;
    }
    if (!scene.HasTag("arenaBossTarget")) scene.AddTag("arenaBossTarget");
    Empty(scene, &screen, "bossTarget", {530, 680, 20, 20}).SetTag("arenaBossTarget");
    for (size_t k = 0; k < f.attackVFX.size(); ++k) {
        AttackVFX& vfx = scene.CreateNode(fmt::format("attackVFX{}", k), &screen).AddComponent<AttackVFX>();
        vfx.attackPrefab = HitEffectPrefab(static_cast<int>(k));
        vfx.parentTag = "arenaBossTarget";
        f.attackVFX[k] = &vfx;
    }
    HitArea(scene, screen, "Attack()", {115, 290, 850, 850}, [&f] { f.Attack(); });
    f.timeBar = &EasedBar(scene, screen, "timeBar", {90, 1180, 900, 36}, theme::kCandle);
    f.timerText = &Line(scene, &screen, "timerText", {240, 1225, 600, 90}, theme::kValueSize, theme::kPaleText,
                        engine::TextAlign::Center);
    f.timerText->font = engine::FontFace::Mono;
    WarningPulse(scene, *f.timerText, "noTime");
    WarningPulse(scene, *f.healthText, "noHealth");
    f.sanityTarget = &NumberLayer(scene, screen);
    f.sanityValueText = ArenaNumber;
    // The way out: the fight is left as a time-out leaves it, without the defeat, and the master waits whole.
    engine::Button& leave = ButtonAt(scene, &screen, "Close()", {330, 1345, 420, 120}, [&f] { f.Close(); });
    Line(scene, &leave.node(), "label", {10, 10, 400, 100}, theme::kTextSize, theme::kPaleText, engine::TextAlign::Center,
         "arenaFlee");
    screen.SetActive(false);

    engine::Node& defeat = Box(scene, &mainCanvas, "defeatTab", {90, 620, 900, 560}, theme::kPanel);
    defeat.GetComponent<engine::Image>()->raycastTarget = true;  // the room under it is not tapped
    Line(scene, &defeat, "title", {30, 40, 840, 110}, theme::kTitleSize * 0.7f, theme::kBloodRed, engine::TextAlign::Center,
         "arenaBossDefeat")
        .font = engine::FontFace::Display;
    Line(scene, &defeat, "text", {30, 170, 840, 200}, theme::kTextSize, theme::kPaleText, engine::TextAlign::Center,
         "arenaBossDefeatText");
    engine::Button& close = ButtonAt(scene, &defeat, "CloseDefeat()", {250, 400, 400, 120}, [&f] { f.CloseDefeat(); });
    Line(scene, &close.node(), "label", {10, 10, 380, 100}, theme::kTextSize, theme::kPaleText, engine::TextAlign::Center,
         "arenaBossDefeatClose");
    defeat.SetActive(false);
    scene.Get<ScreenTable>().AddPopup(defeat, close);
    f.defeatTab = &defeat;
    return page;
}
