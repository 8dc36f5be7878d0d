// The rank band of the arena: card picture, title, the bar to the next rank and both balances.
#include "arena/arena_view_kit.hpp"
#include "arena/rank_manager.hpp"
#include "arena/screen_views.hpp"
#include "core/smooth_bar.hpp"

using namespace arena::view;

void BuildRankHeader(engine::Scene& scene, engine::Node& arena, RankManager& rank) {
    engine::Node& band = Box(scene, &arena, "rankHeader", {30, arena::kRankTop, 1020, 180}, theme::kPanel);
    rank.rankSprite = {"rankDiamonds", "rankSpades", "rankHearts", "rankClubs",
                       "rankQueen",    "rankJack",   "rankKing",   "rankJoker"};
    rank.rankImage = &Picture(scene, &band, "rankImage", rank.rankSprite[0], {20, 20, 140, 140}, engine::Color::White());
    rank.rankText = &Line(scene, &band, "rankText", {180, 14, 440, 76}, theme::kTextSize * 1.1f, theme::kPaleText,
                          engine::TextAlign::Left);
    rank.rankText->font = engine::FontFace::Display;

    // The bar: a groove and an eased fill.
    engine::Node& groove = Box(scene, &band, "rankBarGroove", {180, 100, 420, 34}, {0.05f, 0.035f, 0.05f, 1}, 17);
    engine::Node& fill = ui::Panel(scene, &groove, "fill", theme::kBloodRed, 14);
    fill.rect.Stretch(3, 3, 3, 3);
    auto& slider = groove.AddComponent<engine::Slider>();
    slider.interactable = false;
    slider.fillRect = &fill;
    SmoothBar& bar = scene.CreateNode("rankBar", &band).AddComponent<SmoothBar>();
    bar.slider = &slider;
    bar.currentValue = bar.targetValue = 0;
    rank.rankBar = &bar;
    // One line from the bar's start: "1000000.00 / 1000000.00" at its widest still ends left of
    // the balances.
    rank.barText = &Line(scene, &band, "barText", {180, 136, 560, 40}, theme::kSmallSize, theme::kDimText,
                         engine::TextAlign::Left);
    rank.barText->wrap = false;

    // The balances, right-aligned, each under its caption.
    Line(scene, &band, "arenaPointsCaption", {640, 14, 360, 40}, theme::kSmallSize, theme::kDimText,
         engine::TextAlign::Right, "arenaPoints");
    rank.arenaPointsText = &Line(scene, &band, "arenaPointsText", {640, 50, 360, 50}, theme::kTextSize, theme::kCandle,
                                 engine::TextAlign::Right);
    Line(scene, &band, "bloodPointsCaption", {640, 96, 360, 40}, theme::kSmallSize, theme::kDimText,
         engine::TextAlign::Right, "bloodPoints");
    rank.bloodPointsText = &Line(scene, &band, "bloodPointsText", {640, 130, 360, 50}, theme::kTextSize,
                                 theme::kBloodRed, engine::TextAlign::Right);
}
