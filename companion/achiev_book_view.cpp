// The achievements: the closed book floating in the dark, and the open book. Its first side has
// the tabs of chapters I to VII over the chosen chapter's nine icons (each locked until earned);
// turning the page slides in the other side, with the tabs of chapters VIII to XII and the
// detail page of the icon last opened. The popup of a new achievement sits over the header on the
// overlay canvas, clear of the screens' buttons.
#include <string>

#include "companion/achiev_manager.hpp"
#include "companion/achiev_views.hpp"
#include "core/screen_table.hpp"
#include "core/ui_kit.hpp"

namespace {

// The cover's colour, and also that of a chapter tab whose page is closed.
constexpr engine::Color kLeather{0.2f, 0.07f, 0.1f, 1};
constexpr engine::Color kOpenTab{0.46f, 0.13f, 0.17f, 1};
constexpr engine::Color kPaper{0.12f, 0.1f, 0.11f, 1};
constexpr engine::Color kSlot{0.075f, 0.06f, 0.075f, 1};
constexpr engine::Color kPopup{0.1f, 0.075f, 0.11f, 1};  // opaque: the header's numbers stay under it
constexpr engine::Color kLockVeil{0.03f, 0.025f, 0.035f, 0.93f};
// The achievement band's moves, in seconds.
constexpr float kPopupArriving = 0.5f;
// Counted from the end of the arrival: the way out starts at 0.5 + 4 = 4.5 seconds and ends at
// 4.9.
constexpr float kPopupStays = 4;
constexpr float kPopupLeaving = 0.4f;
constexpr engine::Vec2 kBookSize{1000, 1420};
// The book less kSideInset on every edge: 1000 - 2 * 30 = 940 wide and 1420 - 2 * 30 = 1360 high.
// Change the three together.
constexpr engine::Vec2 kSideSize{940, 1360};
constexpr float kSideInset = 30;
constexpr float kTabWidth = 118;
constexpr float kTabStep = 128;
constexpr float kIconSize = 250;
constexpr float kIconStep = 290;
constexpr const char* kRoman[kAchievChapters] = {"I",   "II",   "III", "IV", "V",  "VI",
                                                 "VII", "VIII", "IX",  "X",  "XI", "XII"};

// A chapter's tab stands out while its page is the one open.
class ChapterTab : public engine::Component {
public:
    // The component reads the page's visibility on each update instead of being told of a change,
    // so a tab keeps the right colour whichever button or side changed the chapter. All three
    // fields must be set before the first Update, which reads them unchecked; Tabs does so.
    const AchievManager* book = nullptr;
    std::size_t chapter = 0;
    engine::Image* image = nullptr;
    void Update() override { image->color = Shown(book->chapters[chapter]) ? kOpenTab : kLeather; }
};

// Both sides are children of the same pages node, so one tween on that node moves them together.
// The x is added to the inset: 0 for the side in view, a canvas width for the one waiting to the
// right.
engine::Node& Side(engine::Scene& scene, engine::Node& pages, const char* name, float x) {
    engine::Node& side = ui::Panel(scene, &pages, name, kPaper, theme::kCorner);
    side.rect.Place({0, 0}, kSideSize, {kSideInset + x, kSideInset});
    return side;
}

// A row of chapter tabs, from..to, centred at the top of a side.
void Tabs(engine::Scene& scene, engine::Node& side, AchievManager& a, int from, int to) {
    // The last tab has no gap after it, so one gap of 128 - 118 = 10 is taken off. Seven tabs take
    // 7 * 128 - 10 = 886 and start at (940 - 886) / 2 = 27; five take 630 and start at 155.
    const float width = static_cast<float>(to - from) * kTabStep - (kTabStep - kTabWidth);
    const float left = (kSideSize.x - width) / 2;
    for (int c = from; c < to; ++c) {
        // The handler keeps a reference to the manager, which must therefore outlive the button,
        // but its own copy of c, since the loop variable is gone by the time of a tap.
        engine::Button& tab = ui::MakeButton(
            scene, &side, "ChangeChapter(" + std::to_string(c) + ")", [&a, c] { a.ChangeChapter(c); },
            kLeather);
        tab.node().rect.Place({0, 0}, {kTabWidth, 96}, {left + static_cast<float>(c - from) * kTabStep, 22});
        auto& mark = tab.node().AddComponent<ChapterTab>();
        mark.book = &a;
        mark.chapter = static_cast<std::size_t>(c);
        mark.image = tab.node().GetComponent<engine::Image>();
        // The numerals read the same in every language, so they go in as plain text, not as a key
        // to be translated.
        ui::Text(scene, &tab.node(), "tabText", kRoman[c], theme::kSmallSize, theme::kCandle,
                 engine::FontFace::Display)
            .node()
            .rect.Stretch();
    }
}

// A button at the foot of a side with a caption; right or left.
engine::Button& FootButton(engine::Scene& scene, engine::Node& side, const std::string& name, const char* key,
                           bool right, std::function<void()> onClick) {
    engine::Button& button = ui::MakeButton(scene, &side, name, std::move(onClick));
    // The anchor is the side's lower left or lower right corner, and the horizontal offset changes
    // sign with it, so the button stands 24 inside the edge either way.
    button.node().rect.Place({right ? 1.0f : 0.0f, 1}, {430, 120}, {right ? -24.0f : 24.0f, -24});
    ui::Caption(scene, &button.node(), "caption", key, theme::kSmallSize).node().rect.Stretch(12, 0, 12, 0);
    return button;
}

// Builds one slot with two layers, the picture and the lock over it, and hands both to the manager
// under the achievement's index. It starts locked: picture hidden, lock shown. EnableQuest swaps
// the two and Manager swaps them back. The slot itself can be tapped in either state, and OpenTab
// does not ask whether the achievement is earned.
void BuildIcon(engine::Scene& scene, engine::Node& page, AchievManager& a, int index, engine::Vec2 at) {
    const auto i = static_cast<std::size_t>(index);
    engine::Button& slot = ui::MakeButton(
        scene, &page, "OpenTab(" + std::to_string(index) + ")", [&a, index] { a.OpenTab(index); }, kSlot);
    slot.node().rect.Place({0, 0}, {kIconSize, kIconSize}, at);
    engine::Node& picture = scene.CreateNode("achievIcons(" + std::to_string(index) + ")", &slot.node());
    picture.rect.Stretch(28, 28, 28, 28);
    // Taken from the manager's icon table at build time, so that table has to be filled before any
    // slot is built.
    picture.AddComponent<engine::Image>().sprite = a.icon[i];
    picture.SetActive(false);
    a.achievIcons[i] = &picture;
    engine::Node& lock = ui::Panel(scene, &slot.node(), "unlockIcons(" + std::to_string(index) + ")",
                                   kLockVeil, theme::kCorner);
    lock.rect.Stretch(6, 6, 6, 6);
    ui::Text(scene, &lock, "lock", "\U0001F512", 64, theme::kDimText, engine::FontFace::Symbol)
        .node()
        .rect.Stretch();
    a.unlockIcons[i] = &lock;
}

// Holds the pages of all twelve chapters but the tabs of the first seven only. The tabs of the
// other five stand on the other side, so choosing one there has to bring this side back into view,
// as ChangeChapter does.
void BuildChapterSide(engine::Scene& scene, engine::Node& pages, AchievManager& a) {
    engine::Node& side = Side(scene, pages, "chapterSide", 0);
    Tabs(scene, side, a, 0, 7);
    for (int c = 0; c < kAchievChapters; ++c) {
        engine::Node& page = scene.CreateNode("chapters(" + std::to_string(c) + ")", &side);
        page.rect.Place({0, 0}, {kSideSize.x, 1080}, {0, 140});
        // The keys count from 1 with two digits: c = 8 gives achievChapter09 and c = 9 gives
        // achievChapter10.
        const std::string key = (c < 9 ? "achievChapter0" : "achievChapter") + std::to_string(c + 1);
        engine::Label& heading =
            ui::Caption(scene, &page, "chapterName", key, 54, theme::kCandle, engine::FontFace::Display);
        heading.node().rect.Place({0.5f, 0}, {880, 110}, {0, 10});
        // Centres three columns: (940 - 2 * 290 - 250) / 2 = 55, so the icons start at 55, 345 and
        // 635.
        const float left = (kSideSize.x - 2 * kIconStep - kIconSize) / 2;
        // The icon's index runs on through the chapters, and must match the order of the
        // achievement table. Within a page, k = 4 falls in column 1, row 1, at 345 across and 150
        // + 290 = 440 down.
        for (int k = 0; k < kAchievPerChapter; ++k)
            BuildIcon(
                scene, page, a, c * kAchievPerChapter + k,
                {left + static_cast<float>(k % 3) * kIconStep, 150 + static_cast<float>(k / 3) * kIconStep});
        // One page is open from the start, the first; ChangeChapter hides them all before it shows
        // another.
        page.SetActive(c == 0);
        a.chapters[static_cast<std::size_t>(c)] = &page;
    }
    FootButton(scene, side, "OpenCloseBook", "achievCloseBook", false, [&a] { a.OpenCloseBook(); });
    FootButton(scene, side, "ChangeBookSide", "achievLaterNights", true, [&a] { a.ChangeBookSide(); });
}

// Builds the page once, with empty texts and an empty picture, and leaves their pointers in the
// manager; OpenTab fills them for the icon tapped. It must be added after the rest of its side, so
// that it lies over the quill and the hint.
void BuildDetailPage(engine::Scene& scene, engine::Node& side, AchievManager& a) {
    // Under the tabs, which stay in reach.
    engine::Node& detail = ui::Panel(scene, &side, "achievGroup", kPaper, theme::kCorner);
    // From 140 down to 1190: the tabs end at 22 + 96 = 118, and the foot button starts at 1360 -
    // 24 - 120 = 1216, so both stay free while the page is open.
    detail.rect.Place({0, 0}, {kSideSize.x, 1050}, {0, 140});
    // The bare paper takes taps too, so they don't fall through to what lies under the page.
    detail.GetComponent<engine::Image>()->raycastTarget = true;
    a.achievGroup = &detail;
    engine::Node& frame = ui::Panel(scene, &detail, "iconFrame", kSlot, 170);
    frame.rect.Place({0.5f, 0}, {340, 340}, {0, 20});
    engine::Node& picture = scene.CreateNode("whiteIconObj", &frame);
    picture.rect.Stretch(36, 36, 36, 36);
    picture.AddComponent<engine::Image>();
    a.whiteIconObj = &picture;
    engine::Label& name =
        ui::Text(scene, &detail, "nameText", "", 64, theme::kPaleText, engine::FontFace::Display);
    name.node().rect.Place({0.5f, 0}, {880, 180}, {0, 380});
    a.nameText = &name;
    // The manager plays this tween by its id, here and for the other tweens of the book, so an id
    // changed in one place must be changed in the other.
    scene.tweens().Add(ui::IdTween("achievName", name.node(), engine::TweenKind::Scale, {0.6f, 0.6f, 1},
                                   {1, 1, 1}, 0.35f, engine::Ease::OutBack));
    ui::Panel(scene, &detail, "rule", theme::kPanelEdge).rect.Place({0.5f, 0}, {520, 4}, {0, 575});
    engine::Label& text = ui::Text(scene, &detail, "achievText", "", theme::kTextSize, theme::kDimText);
    text.node().rect.Place({0.5f, 0}, {840, 300}, {0, 600});
    a.achievText = &text;
    engine::Button& close = ui::MakeButton(scene, &detail, "CloseTab", [&a] { a.CloseTab(); });
    close.node().rect.Place({0.5f, 1}, {430, 110}, {0, -30});
    ui::Caption(scene, &close.node(), "caption", "achievClosePage", theme::kSmallSize)
        .node()
        .rect.Stretch(12, 0, 12, 0);
    // Gives the screen table the page together with the button that closes it.
    scene.Get<ScreenTable>().AddPopup(detail, close);
    detail.SetActive(false);
}

// Stands one canvas width to the right of the first side, out of view until the pages node slides
// left by that same width.
void BuildOtherSide(engine::Scene& scene, engine::Node& pages, AchievManager& a) {
    engine::Node& side = Side(scene, pages, "otherSide", engine::kCanvasWidth);
    Tabs(scene, side, a, 7, kAchievChapters);
    ui::At(ui::Text(scene, &side, "quill", "\u2712", 150, theme::kBloodRed, engine::FontFace::Symbol).node(),
           {0.5f, 0.36f}, {300, 220});
    ui::At(ui::Caption(scene, &side, "otherSideText", "achievOtherSide", theme::kTextSize, theme::kDimText)
               .node(),
           {0.5f, 0.55f}, {820, 300});
    FootButton(scene, side, "ChangeBookSide", "achievEarlierNights", false, [&a] { a.ChangeBookSide(); });
    BuildDetailPage(scene, side, a);
}

// The closed book and the open one are siblings on the screen. OpenCloseBook shows one as it hides
// the other, and both the cover here and the open book's foot button call it.
void BuildFlyingBook(engine::Scene& scene, engine::Node& screen, AchievManager& a) {
    engine::Node& closed = scene.CreateNode("flyingBook", &screen);
    ui::At(closed, {0.5f, 0.5f}, {640, 880}, {0, -20});
    a.flyingBook = &closed;
    engine::Button& cover = ui::MakeButton(
        scene, &closed, "OpenCloseBook", [&a] { a.OpenCloseBook(); }, kLeather);
    cover.node().rect.Stretch();
    engine::Node& spine = ui::Panel(scene, &cover.node(), "spine", {0.13f, 0.04f, 0.07f, 1});
    spine.rect.Place({0, 0}, {46, 880});
    ui::At(
        ui::Text(scene, &cover.node(), "coverIcon", "\u2605", 200, theme::kCandle, engine::FontFace::Symbol)
            .node(),
        {0.5f, 0.3f}, {300, 260});
    ui::At(ui::Caption(scene, &cover.node(), "coverTitle", "achievments", 72, theme::kPaleText,
                       engine::FontFace::Display)
               .node(),
           {0.5f, 0.56f}, {540, 200});
    ui::At(
        ui::Caption(scene, &cover.node(), "coverHint", "achievOpenBook", theme::kSmallSize, theme::kDimText)
            .node(),
        {0.5f, 0.8f}, {520, 150});
    // Drifts from 14 above its place to 14 below in 2.2 seconds and back again, without end. It
    // starts by itself, as the manager never plays it.
    engine::TweenSpec drift = ui::IdTween("flyingBook", closed, engine::TweenKind::Move, {0, -14, 0},
                                          {0, 14, 0}, 2.2f, engine::Ease::InOutSine);
    drift.loops = -1;
    drift.yoyo = true;
    drift.autoPlay = true;
    scene.tweens().Add(drift);
}

// Builds the band hidden and hands its group, picture and text to the manager, whose AchievPopup
// fills and shows it. Two tweens share the id achievPopup, so a single Rewind or Play by that id
// reaches both.
void BuildPopup(engine::Scene& scene, engine::Node& overlay, AchievManager& a) {
    engine::Node& group = scene.CreateNode("popupGroup", &overlay);
    group.rect.Stretch();
    a.popupGroup = &group;
    // In the band at the top that every screen and fight leaves free, so it covers nothing a
    // player reads or presses; a tap anywhere on it closes it.
    engine::Node& popup = scene.CreateNode("popupObj", &group);
    // Four units short of the band's height at the top and at the bottom: offset 4, height less 8.
    popup.rect.Place({0.5f, 0}, {1040, theme::kPopupBand - 8}, {0, 4});
    a.popupObj = &popup;
    engine::Button& close = ui::MakeButton(
        scene, &popup, "ClosePopup", [&a] { a.ClosePopup(); }, kPopup);
    close.node().rect.Stretch();
    close.node().GetComponent<engine::Image>()->outlineColor = theme::kCandle;
    engine::Node& picture = scene.CreateNode("achievPopupImage", &close.node());
    picture.rect.Place({0, 0.5f}, {68, 68}, {20, 0});
    a.achievPopupImage = &picture.AddComponent<engine::Image>();
    engine::Label& text = ui::Text(scene, &close.node(), "popupText", "", 30, theme::kPaleText);
    text.alignment = engine::TextAlign::Left;
    // The picture ends at 20 + 68 = 88, so the text at 104 leaves a gap of 16, and 104 + 920 =
    // 1024 leaves 16 at the right end of 1040.
    text.node().rect.Place({0, 0.5f}, {920, theme::kPopupBand - 8}, {104, 0});
    a.popupText = &text;
    // The popup tween slides the band in and, after a few seconds, out again and away: the
    // way out is registered first, so that a rewind leaves the band above the screen.
    const engine::Vec3 above{0, -theme::kPopupBand - 20, 0};
    engine::TweenSpec out = ui::IdTween("achievPopup", popup, engine::TweenKind::Move, {0, 0, 0}, above, kPopupLeaving,
                                        engine::Ease::InBack, kPopupArriving + kPopupStays);
    out.unscaledTime = true;  // the band is read in the player's time, also while the game's stands still
    // Ends in the same state as ClosePopup: both nodes hidden, so nothing of the band is left to
    // take a tap.
    out.onComplete = [&popup, &group] {
        popup.SetActive(false);
        group.SetActive(false);
    };
    scene.tweens().Add(out);
    engine::TweenSpec in = ui::IdTween("achievPopup", popup, engine::TweenKind::Move, above, {0, 0, 0}, kPopupArriving,
                                       engine::Ease::OutBack);
    // Both tweens need the same clock: the way out waits for a delay that counts the arrival in.
    in.unscaledTime = true;
    scene.tweens().Add(in);
    popup.SetActive(false);
    group.SetActive(false);
}

}  // namespace

// Builds the whole book and fills the manager's pointers. Run it before the manager starts, since
// Start restarts tweens that are registered here and Update uses the nodes.
engine::Node& BuildAchievementBook(engine::Scene& scene, engine::Node& canvas, engine::Node& overlay,
                                   IdleGame& game, AchievManager& a) {
    // Comes first because BuildIcon reads these sprites.
    for (int i = 0; i < kAchievCount; ++i) a.icon[static_cast<std::size_t>(i)] = AchievIconSprite(i);
    engine::Node& screen = ui::Panel(scene, &canvas, "achievementGroup", theme::kNight);
    screen.rect.Stretch();

    BuildFlyingBook(scene, screen, a);
    engine::Node& book = ui::Panel(scene, &screen, "book", kLeather, 30);
    book.rect.Place({0.5f, 0}, kBookSize, {0, theme::kHeaderHeight + 30});
    book.GetComponent<engine::Image>()->outline = true;
    book.GetComponent<engine::Image>()->outlineColor = theme::kPanelEdge;
    a.book = &book;
    scene.tweens().Add(ui::IdTween("openBook", book, engine::TweenKind::Scale, {0.85f, 0.85f, 1}, {1, 1, 1},
                                   0.3f, engine::Ease::OutBack));
    engine::Node& pages = scene.CreateNode("pages", &book);
    pages.rect.Stretch();
    // Moves the pages by exactly the distance between the two sides, so at its end the other side
    // stands where the first one was.
    scene.tweens().Add(ui::IdTween("otherPage", pages, engine::TweenKind::Move, {0, 0, 0},
                                   {-engine::kCanvasWidth, 0, 0}, 0.45f, engine::Ease::InOutSine));
    BuildChapterSide(scene, pages, a);
    BuildOtherSide(scene, pages, a);
    // The screen opens on the closed book, which is left showing.
    book.SetActive(false);

    ui::BackButton(scene, &screen, game);
    BuildPopup(scene, overlay, a);
    screen.SetActive(false);
    return screen;
}
