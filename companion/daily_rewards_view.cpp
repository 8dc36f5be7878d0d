// The daily reward: its gift in the boy's room (under the boost objects, which take their taps), with a mark while a reward waits,
// and the window with the claimed totals, the waiting reward or the time left, and the way out.
#include "companion/daily_rewards.hpp"
#include "companion/screen_views.hpp"
#include "core/screen_table.hpp"
#include "core/ui_kit.hpp"

using DailyRewardSystem::DailyRewards;

namespace {

// Builds one column of the totals row, icon over value over caption, and returns the value's label
// for DailyRewards to write to. The three nodes take their names from the given one, and the
// builder later finds the souls caption by such a name.
engine::Label& Total(engine::Scene& scene, engine::Node& row, const char* name, const char* sprite,
                     const char* captionKey, float x) {
    engine::Node& icon = scene.CreateNode(std::string(name) + "Icon", &row);
    ui::At(icon, {x, 0.2f}, {96, 96});
    icon.AddComponent<engine::Image>().sprite = sprite;
    engine::Label& value = ui::Text(scene, &row, name, "0", theme::kValueSize, theme::kPaleText);
    // The columns stand at 0.18, 0.5 and 0.82 of a row 900 wide, so their centres are 288 apart
    // and values of 280 leave a gap of 8.
    ui::At(value.node(), {x, 0.56f}, {280, 80});
    ui::At(ui::Caption(scene, &row, std::string(name) + "Caption", captionKey, theme::kSmallSize, theme::kDimText)
               .node(),
           {x, 0.86f}, {290, 56});
    return value;
}

void BuildOpenButton(engine::Scene& scene, engine::Node& room, DailyRewards& daily) {
    engine::Button& open = ui::MakeButton(scene, &room, "OnOpenButtonClick", [&daily] { daily.OnOpenButtonClick(); },
                                          {0.1f, 0.07f, 0.1f, 0.8f});
    ui::At(open.node(), {0.84f, 0.19f}, {170, 190});  // above the door
    daily.openButton = &open;
    ui::At(ui::Text(scene, &open.node(), "giftIcon", "\U0001F381", 86, theme::kCandle, engine::FontFace::Symbol).node(),
           {0.5f, 0.38f}, {150, 110});
    ui::At(ui::Caption(scene, &open.node(), "giftCaption", "rewardOpen", 24, theme::kDimText).node(), {0.5f, 0.84f},
           {166, 50});
    engine::Node& mark = ui::Panel(scene, &open.node(), "rewardsNotification", theme::kBloodRed, 24);
    // Anchored to the button's top right corner, then moved 6 units left and 6 down, so it sits
    // over the corner.
    ui::At(mark, {1, 0}, {48, 48}, {-6, 6});
    ui::Text(scene, &mark, "mark", "!", theme::kSmallSize, theme::kPaleText).node().rect.Stretch();
    engine::TweenSpec pulse =
        ui::IdTween("rewardMark", mark, engine::TweenKind::Scale, {1, 1, 1}, {1.25f, 1.25f, 1}, 0.6f, engine::Ease::InOutSine);
    // The mark swells to 1.25 and shrinks back without end, 1.2 seconds for a full cycle.
    pulse.loops = -1;
    pulse.yoyo = true;
    pulse.autoPlay = true;
    scene.tweens().Add(pulse);
    // Stays hidden until ActivateReward finds a reward due.
    mark.SetActive(false);
    daily.rewardsNotification = &mark;
}

// The waiting reward with its claim button, and over it, while none waits, the time left.
void BuildRewardArea(engine::Scene& scene, engine::Node& card, DailyRewards& daily) {
    engine::Node& area = ui::Panel(scene, &card, "rewardArea", theme::kRoom, theme::kCorner);
    ui::At(area, {0.5f, 0.6f}, {780, 520});
    engine::Node& icon = scene.CreateNode("rewardImage", &area);
    ui::At(icon, {0.5f, 0.24f}, {190, 190});
    // It has no sprite yet; ActivateReward sets the picture and the amount when a reward becomes
    // ready.
    daily.rewardImage = &icon.AddComponent<engine::Image>();
    engine::Label& amount = ui::Text(scene, &area, "rewardAmountText", "", theme::kValueSize, theme::kCandle);
    ui::At(amount.node(), {0.5f, 0.53f}, {600, 90});
    daily.rewardAmountText = &amount;
    engine::Button& claim = ui::MakeButton(scene, &area, "OnClaimButtonClick", [&daily] { daily.OnClaimButtonClick(); },
                                           theme::kBloodRed);
    ui::At(claim.node(), {0.5f, 0.82f}, {480, 120});
    ui::Caption(scene, &claim.node(), "claimText", "rewardClaim", theme::kTextSize).node().rect.Stretch();
    daily.claimButton = &claim;

    // Created after the icon, amount and claim button in the same area, so it lies over them. It
    // is left visible, which matches the state before the first check: the claim button is off and
    // the text says the time is being asked for.
    engine::Node& waiting = ui::Panel(scene, &area, "noMoreRewardsPanel", theme::kRoom, theme::kCorner);
    waiting.rect.Stretch();
    daily.noMoreRewardsPanel = &waiting;
    waiting.GetComponent<engine::Image>()->raycastTarget = true;  // the claim button under it waits too
    ui::At(ui::Text(scene, &waiting, "waitIcon", "\u231B", 130, theme::kDusk, engine::FontFace::Symbol).node(),
           {0.5f, 0.26f}, {200, 170});
    engine::Label& wait = ui::Text(scene, &waiting, "noRewardText", "", theme::kTextSize, theme::kPaleText);
    ui::At(wait.node(), {0.5f, 0.68f}, {720, 200});
    daily.noRewardText = &wait;
}

}  // namespace

// The gift button belongs to the room and the window to the canvas, so the window can cover the
// screen while the gift comes and goes with its room.
void BuildDailyRewards(engine::Scene& scene, engine::Node& canvas, engine::Node& room, DailyRewards& daily) {
    BuildOpenButton(scene, room, daily);

    engine::Node& window = ui::Panel(scene, &canvas, "rewardsCanvas", theme::kVeil);
    window.rect.Stretch();
    // The veil takes the taps beside the card, so nothing behind the open window reacts.
    window.GetComponent<engine::Image>()->raycastTarget = true;
    daily.rewardsCanvas = &window;
    engine::Node& card = ui::Panel(scene, &window, "rewardsCard", theme::kPanel, theme::kCorner);
    card.rect.Place({0.5f, 0.5f}, {940, 1300});
    // Scaling works from the pivot, so with a centred one the opening tween grows the card from
    // its middle and not from a corner.
    card.rect.pivot = {0.5f, 0.5f};
    card.GetComponent<engine::Image>()->raycastTarget = true;
    card.GetComponent<engine::Image>()->outline = true;
    card.GetComponent<engine::Image>()->outlineColor = theme::kPanelEdge;
    // OnOpenButtonClick and OnCloseButtonClick reach this tween by its id, which must stay the
    // same in both places. Unlike the mark's pulse it is not set to play by itself here. OutBack
    // carries the scale slightly past 1 before it settles.
    scene.tweens().Add(ui::IdTween("reward", card, engine::TweenKind::Scale, {0.7f, 0.7f, 1}, {1, 1, 1}, 0.3f,
                                   engine::Ease::OutBack));

    ui::At(ui::Caption(scene, &card, "rewardsTitle", "rewardsTitle", theme::kTitleSize * 0.7f, theme::kCandle,
                       engine::FontFace::Display)
               .node(),
           {0.5f, 0.07f}, {860, 120});
    ui::At(ui::Caption(scene, &card, "rewardsIntro", "rewardsIntro", theme::kSmallSize, theme::kDimText).node(),
           {0.5f, 0.16f}, {860, 130});

    engine::Node& totals = scene.CreateNode("rewardTotals", &card);
    ui::At(totals, {0.5f, 0.3f}, {900, 230});
    daily.sanityTapText = &Total(scene, totals, "sanityTapText", "hand", "rewardTotalTap", 0.18f);
    daily.soulsText = &Total(scene, totals, "soulsText", "ghost", "rewardTotalSouls", 0.5f);
    // The name is the value's name with the suffix that Total adds, so the two must change
    // together, and the column must be built before the lookup. The caption is kept because
    // UpdateGemsTextUI switches its key between one soul and several.
    daily.soulsCaption = totals.Find("soulsTextCaption")->GetComponent<ui::LocalizedText>();
    daily.sanitySecText = &Total(scene, totals, "sanitySecText", "hourglass", "rewardTotalSec", 0.82f);
    // The same sprites as in the totals row, so a waiting reward shows the picture of the total it
    // will raise.
    daily.iconSanityTapSprite = "hand";
    daily.iconSoulsSprite = "ghost";
    daily.iconSanitySecSprite = "hourglass";

    BuildRewardArea(scene, card, daily);

    engine::Button& close = ui::MakeButton(scene, &card, "OnCloseButtonClick", [&daily] { daily.OnCloseButtonClick(); });
    ui::At(close.node(), {0.5f, 0.93f}, {480, 110});
    ui::Caption(scene, &close.node(), "closeText", "rewardClose", theme::kTextSize).node().rect.Stretch();
    daily.closeButton = &close;
    scene.Get<ScreenTable>().AddPopup(window, close);
    // Hidden last, once everything is built; the gift button brings it up.
    window.SetActive(false);
}
