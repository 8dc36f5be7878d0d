// The trophy list: one row per Dreadling with its trophy, what it does, and the claim button
// or the claimed mark; until the boss is beaten the row shows only its lock and what opens it.
#include <fmt/format.h>

#include "arena/arena_view_kit.hpp"
#include "arena/bosses_reward.hpp"
#include "arena/screen_views.hpp"
#include "core/notation.hpp"
#include "engine/localization.hpp"

using namespace arena::view;

namespace {

// Rows repeat every 134 units, so row 2 starts at 268. The scroll content's height is computed
// from the same sum and must change with it.
constexpr float kRow = 124, kGap = 10;

// "×2 tap damage   ×0.2 per second", rewritten when the language changes.
class TrophyEffectText : public engine::Component {
public:
    // Filled in after the component is added, which works because the text is first written in
    // Update. Changing a factor later shows only at the next change of language.
    double tapFactor = 1, perSecondFactor = 1;
    void Update() override {
        const auto& tr = scene().Get<engine::Localization>();
        // Keeps an ordinary frame down to one comparison of names; the formatting and lookups
        // below run only after a change.
        if (tr.LanguageName() == language_) return;
        language_ = tr.LanguageName();
        const Notation& notation = scene().Get<Notation>();
        // Needs a label on the same node: the builder adds this component to the node that Line
        // returned.
        node().GetComponent<engine::Label>()->text = fmt::format("\u00d7{} {}  \u00d7{} {}", notation.Plain(tapFactor),
                                                                 tr.Text("trophyTap"), notation.Plain(perSecondFactor),
                                                                 tr.Text("trophyPerSecond"));
    }

private:
    std::string language_;
};

// A locked row shows its lock and condition only: what the trophy is and its button wait under
// the cover, hidden, until the cover goes.
class LockedRow : public engine::Component {
public:
    // Both pointers are used unchecked in Update, so they must be set before the first frame.
    engine::Node* cover = nullptr;
    engine::Node* revealed = nullptr;
    void Update() override {
        // The cover's own flag is the single source of truth, and this component only reads it.
        // Hiding the cover is enough to open a row, and showing it again locks the row.
        const bool open = !cover->activeSelf();
        if (revealed->activeSelf() != open) revealed->SetActive(open);
    }
};

}  // namespace

// Entry i of claim, claimed and blockObj in the reward manager, the argument of Buy and row i all
// mean trophy i, so the order of Trophies() ties them together.
engine::Node& BuildTrophyList(engine::Scene& scene, engine::Node& arena, BossesReward& reward) {
    engine::Node& screen = Page(scene, arena, "historyScreen", "trophiesTitle");
    // The visible window is 1680 − 440 − 100 = 1140 tall. The 100 is the strip left free at the
    // top of the page, the same as the list's y below.
    const float height = arena::kArenaBottom - arena::kArenaTop - 100;
    engine::Node& list = ScrollList(scene, &screen, {0, 100, engine::kCanvasWidth, height},
                                    arena::kTrophyCount * (kRow + kGap));

    for (int i = 0; i < arena::kTrophyCount; ++i) {
        const arena::Trophy& t = arena::Trophies()[static_cast<size_t>(i)];
        const size_t k = static_cast<size_t>(i);
        engine::Node& row = Box(scene, &list, std::string(t.nameKey), {40, static_cast<float>(i) * (kRow + kGap), 1000, kRow},
                                theme::kPanel);
        // Groups all that a locked row must hide, so one switch covers it. It fills the row from
        // its corner, so children are placed as if they were in the row itself.
        engine::Node& revealed = Empty(scene, &row, "revealed", {0, 0, 1000, kRow});
        Picture(scene, &revealed, "picture", std::string(t.sprite), {16, 12, 100, 100}, theme::kCandle);
        Line(scene, &revealed, "name", {136, 10, 630, 58}, theme::kTextSize, theme::kPaleText, engine::TextAlign::Left,
             std::string(t.nameKey));
        auto& effect = Line(scene, &revealed, "effect", {136, 70, 630, 44}, theme::kSmallSize * 0.9f, theme::kDimText,
                            engine::TextAlign::Left)
                           .node()
                           .AddComponent<TrophyEffectText>();
        effect.tapFactor = t.tapFactor;
        effect.perSecondFactor = t.perSecondFactor;

        // The index is captured by value, because the loop variable is gone by the time of a tap;
        // the manager is captured by reference and must outlive the button.
        engine::Button& claim = ButtonAt(scene, &revealed, "Buy(" + std::to_string(i) + ")", {780, 24, 200, 76},
                                         [&reward, i] { reward.Buy(i); }, theme::kBloodRed);
        Line(scene, &claim.node(), "caption", {0, 0, 200, 76}, theme::kTextSize, theme::kPaleText,
             engine::TextAlign::Center, "claimTrophy");
        reward.claim[k] = &claim.node();
        // Lies over the claim button's place, x 760 to 980 against 780 to 980, so only one of the
        // two should show at a time; it starts hidden.
        engine::Node& claimed = Empty(scene, &revealed, "claimed", {760, 24, 220, 76});
        Picture(scene, &claimed, "check", "check", {0, 16, 44, 44}, theme::kCandle);
        Line(scene, &claimed, "caption", {50, 0, 170, 76}, theme::kSmallSize, theme::kCandle, engine::TextAlign::Left,
             "claimedTrophy");
        claimed.SetActive(false);
        reward.claimed[k] = &claimed;

        // Over the whole row, catching its taps.
        engine::Node& cover = Box(scene, &row, "blockObj", {0, 0, 1000, kRow}, theme::kRoom);
        cover.GetComponent<engine::Image>()->raycastTarget = true;
        Picture(scene, &cover, "lock", "lock", {30, 22, 80, 80}, theme::kDimText);
        Line(scene, &cover, "caption", {136, 0, 840, kRow}, theme::kSmallSize, theme::kDimText, engine::TextAlign::Left,
             "trophyLocked");
        reward.blockObj[k] = &cover;
        // Added to the row and not to the revealed part, which it switches off: it has to keep
        // running to switch that part on again. The builder leaves the cover showing, so a row
        // starts locked and its first update hides the rest.
        auto& locked = row.AddComponent<LockedRow>();
        locked.cover = &cover;
        locked.revealed = &revealed;
    }
    return screen;
}
