// The Friend's book of tips: the book's button in the boy's room, the veil behind the book,
// and the book itself, which slides in from the left with its list, its tips and the upgrade tip.
#include <fmt/format.h>

#include "companion/friend_help.hpp"
#include "companion/screen_views.hpp"
#include "core/idle_game.hpp"
#include "core/screen_table.hpp"
#include "core/ui_kit.hpp"

namespace {

constexpr int kTips = 4;
constexpr engine::Vec2 kBookSize{980, 1300};
// The list and the tips start this far down, leaving the strip above to the title, which ends at
// 30 + 110 = 140.
constexpr float kBodyTop = 150;
constexpr engine::Color kBook{0.08f, 0.06f, 0.09f, 1};

engine::Node& Tab(engine::Scene& scene, engine::Node& book, const std::string& name, const std::string& headingKey,
                  const std::string& textKey) {
    engine::Node& tab = scene.CreateNode(name, &book);
    tab.rect.Stretch(0, kBodyTop, 0, 170);
    ui::Caption(scene, &tab, "heading", headingKey, theme::kTextSize, theme::kCandle, engine::FontFace::Display)
        .node().rect.Place({0.5f, 0}, {900, 90});
    engine::Label& text = ui::Caption(scene, &tab, "tipText", textKey, 38, theme::kPaleText);
    text.alignment = engine::TextAlign::TopLeft;
    text.node().rect.Stretch(44, 110, 44, 0);
    // Tips start hidden while mainTab is left active, so the book first opens on its list.
    tab.SetActive(false);
    return tab;
}

engine::Button& ListButton(engine::Scene& scene, engine::Node& list, const std::string& name, const std::string& key,
                           int row, std::function<void()> call) {
    engine::Button& b = ui::MakeButton(scene, &list, name, std::move(call));
    // Rows are 130 high at a pitch of 160, which leaves 30 between them. Row 0 starts at 190,
    // below the intro's 150. Row 4, the upgrade tip, spans 830 to 960 and just fits the list's
    // height of 1300 - 150 - 170 = 980, so one more row would need a taller book.
    b.node().rect.Place({0.5f, 0}, {860, 130}, {0, 190 + static_cast<float>(row) * 160});
    engine::Label& caption = ui::Caption(scene, &b.node(), "caption", key, theme::kTextSize, theme::kPaleText);
    caption.node().rect.Stretch(24, 0, 24, 0);
    return b;
}

void BuildOpenButton(engine::Scene& scene, engine::Node& room, FriendHelp& help) {
    // The handler keeps a reference to help, so help must live as long as the button.
    engine::Button& open = ui::MakeButton(scene, &room, "MoveFriend", [&help] { help.MoveFriend(); },
                                          {0.1f, 0.07f, 0.1f, 0.8f});
    ui::At(open.node(), {0.09f, 0.56f}, {170, 190});  // left of the boy, between the props
    ui::At(ui::Text(scene, &open.node(), "bookIcon", "\U0001F4D6", 80, theme::kDusk, engine::FontFace::Symbol).node(),
           {0.5f, 0.38f}, {150, 110});
    ui::At(ui::Caption(scene, &open.node(), "bookCaption", "tipsOpen", 24, theme::kDimText).node(), {0.5f, 0.84f},
           {166, 50});
}

}  // namespace

void BuildFriendHelp(engine::Scene& scene, IdleGame& game, FriendHelp& help) {
    // The main screen must be in the table before this is called, since the veil and the book are
    // built inside it.
    engine::Node& main = *game.scene().Get<ScreenTable>().Canvas("main");
    BuildOpenButton(scene, *game.sceneObjs, help);

    // Made before the book under the same parent, so that the book lies over the veil.
    engine::Node& filter = ui::Panel(scene, &main, "darkFilter", {0.01f, 0.005f, 0.015f, 0.8f});
    filter.rect.Stretch();
    // Catches presses beside the book, which would otherwise reach the main screen.
    filter.GetComponent<engine::Image>()->raycastTarget = true;
    filter.SetActive(false);
    help.darkFilter = &filter;

    engine::Node& book = ui::Panel(scene, &main, "friendHelpGroup", kBook, theme::kCorner);
    book.rect.Place({0.5f, 0}, kBookSize, {0, theme::kHeaderHeight + 90});
    auto& frame = *book.GetComponent<engine::Image>();
    frame.outline = true;
    frame.outlineColor = theme::kDusk;
    frame.raycastTarget = true;
    help.friendHelpGroup = &book;
    // FriendHelp restarts and rewinds this tween by its id, so the name must match there. The
    // travel of 1100 is more than the book's width of 980.
    scene.tweens().Add(ui::IdTween("moveFriend", book, engine::TweenKind::Move, {-1100, 0, 0}, {0, 0, 0}, 0.45f,
                                   engine::Ease::OutCubic));

    // Left empty here: TitleLanguageManager writes it at each opening, which also picks up a
    // changed name or language.
    engine::Label& title = ui::Text(scene, &book, "title", "", theme::kTitleSize * 0.7f, theme::kDusk,
                                    engine::FontFace::Display);
    title.node().rect.Place({0.5f, 0}, {920, 110}, {0, 30});
    help.title = &title;

    engine::Node& list = scene.CreateNode("mainTab", &book);
    list.rect.Stretch(0, kBodyTop, 0, 170);
    engine::Label& intro = ui::Caption(scene, &list, "tipsIntro", "tipsIntro", theme::kSmallSize, theme::kDimText);
    intro.node().rect.Place({0.5f, 0}, {880, 150});
    for (int i = 0; i < kTips; ++i) {
        // One index ties the pair together: button i calls ChangeIndex(i), which opens tabs[i], so
        // the tips must be pushed in this order. For i = 2 the row and the tip's heading share the
        // key tipsTab2, and the text is tipsText2.
        ListButton(scene, list, fmt::format("ChangeIndex({})", i), fmt::format("tipsTab{}", i), i,
                   [&help, i] { help.ChangeIndex(i); });
        help.tabs.push_back(&Tab(scene, book, fmt::format("tab{}", i), fmt::format("tipsTab{}", i),
                                 fmt::format("tipsText{}", i)));
    }
    engine::Button& arrow = ListButton(scene, list, "ArrowTap", "tipsUpgradeTab", kTips, [&help] { help.ArrowTap(); });
    arrow.node().GetComponent<engine::Image>()->outlineColor = theme::kCandle;
    help.mainTab = &list;
    // Kept out of tabs, so ChangeIndex cannot reach it; ArrowTap and CloseFriend show and hide it
    // by its own pointer.
    help.upgradeTab = &Tab(scene, book, "upgradeTab", "tipsUpgradeTab", "tipsUpgradeText");

    engine::Button& close = ui::MakeButton(scene, &book, "CloseFriend", [&help] { help.CloseFriend(); });
    ui::At(close.node(), {0.5f, 1}, {480, 120}, {0, -90});
    ui::Caption(scene, &close.node(), "closeText", "tipsClose", theme::kTextSize).node().rect.Stretch();
    scene.Get<ScreenTable>().AddPopup(book, close);
    book.SetActive(false);
}
