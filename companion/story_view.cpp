// The diary: a book of fourteen pages turned with two arrows. The first page holds the boy's
// first words and the boy himself, shaking until he is held; then one page per chapter with its
// entries, each under a cover that says what lifts it, and the Friend's gift when one waits;
// last the Friend's own page. An opened gift lies over the whole book.
#include <fmt/format.h>

#include "companion/screen_views.hpp"
#include "companion/story_manager.hpp"
#include "core/idle_game.hpp"
#include "core/notation.hpp"
#include "core/page_manager.hpp"
#include "core/screen_table.hpp"
#include "core/ui_kit.hpp"
#include "engine/localization.hpp"
#include "worlds/screen_views.hpp"

namespace {

constexpr int kPages = kStoryChapters + 2;  // the boy's page, the chapters, the Friend's page
constexpr float kBookTop = theme::kHeaderHeight + 20;
constexpr engine::Vec2 kBookSize{1020, 1430};
// Entries sit 288 apart, so the fourth and last on a page starts at 120 + 3 * 288 = 984 and ends
// at 1264, which leaves 166 of the book's 1430 for the row of arrows.
constexpr float kEntryTop = 120, kEntryHeight = 280, kEntryGap = 8;
constexpr float kEntryTextSize = 36;
constexpr engine::Color kPaper{0.12f, 0.095f, 0.085f, 1};
constexpr engine::Color kPage{0.16f, 0.13f, 0.11f, 1};
constexpr engine::Color kInk{0.86f, 0.8f, 0.7f, 1};
constexpr engine::Color kCover{0.06f, 0.045f, 0.05f, 1};
constexpr engine::Color kSoul{0.72f, 0.66f, 0.9f, 1};  // the souls' lilac, as the skill tree shows them
// The blessing each gift shows, in gift order.
constexpr const char* kBlessings[kFriendGifts] = {
    "\U0001F56F", "\U0001F5DD", "\U0001F441", "\u263D", "\U0001F940",
    "\U0001F514", "\U0001F48D", "\U0001F52E", "\U0001F4FF", "\U0001F5E1",
};

// Pads to two digits, 7 to "07". Node names and translation keys are both built with it, so the
// keys in the translations must be padded the same way.
std::string Two(int n) { return fmt::format("{:02}", n); }

using Compose = std::function<std::string(const engine::Localization&)>;

// A text made from translations, made again when the language changes.
class ComposedCaption : public engine::Component {
public:
    Compose compose;
    // Compares the language name each frame and composes only on a change. The component must sit
    // on a node that has a Label, since the pointer is used unchecked.
    void Update() override {
        auto& texts = scene().Get<engine::Localization>();
        if (texts.LanguageName() == language_) return;
        language_ = texts.LanguageName();
        node().GetComponent<engine::Label>()->text = compose(texts);
    }

private:
    // The language the text was last composed in.
    std::string language_;
};

// The translation of key with its blanks {0}, {1} ... filled in.
std::string Filled(const engine::Localization& texts, const std::string& key, const std::vector<std::string>& fills) {
    std::string text = texts.Text(key);
    // The format string yields "{0}", "{1}" and so on, and the 3 is the length of such a blank,
    // which holds for up to ten fills. Only the first occurrence of each blank is replaced, and a
    // translation that lacks one is left as it is.
    for (size_t i = 0; i < fills.size(); ++i)
        if (const auto at = text.find(fmt::format("{{{}}}", i)); at != std::string::npos) text.replace(at, 3, fills[i]);
    return text;
}

// The page number under the book, written when the page changes.
class PageNumber : public engine::Component {
public:
    PageManager* pages = nullptr;
    engine::Label* label = nullptr;
    // Page() counts from 0, so page 0 of the fourteen is written as "1 / 14". The total is read
    // from the page list at the time of writing.
    void Update() override {
        if (pages->Page() == shown_) return;
        shown_ = pages->Page();
        label->text = fmt::format("{} / {}", shown_ + 1, pages->Pages.size());
    }

private:
    // No page has this number, so the first Update writes the label.
    int shown_ = -1;
};

// The label is created with no text; the attached ComposedCaption fills it in its own Update, and
// again after a change of language.
engine::Label& Composed(engine::Scene& scene, engine::Node& parent, const std::string& name, Compose compose,
                        float size, engine::Color color) {
    engine::Label& label = ui::Text(scene, &parent, name, "", size, color);
    label.node().AddComponent<ComposedCaption>().compose = std::move(compose);
    return label;
}

// Makes one full-size page with its heading; the page's number picks the translation, so page 3
// reads "storyPage03". The caller adds the contents and appends the node to PageManager's list.
engine::Node& Page(engine::Scene& scene, engine::Node& book, int page) {
    engine::Node& n = scene.CreateNode("page" + Two(page), &book);
    n.rect.Stretch();
    engine::Label& heading = ui::Caption(scene, &n, "heading", "storyPage" + Two(page), theme::kTextSize, theme::kCandle,
                                     engine::FontFace::Display);
    heading.node().rect.Place({0.5f, 0}, {760, 90}, {0, 20});
    // Only the boy's page starts shown, so that the fourteen pages do not lie over each other.
    n.SetActive(page == 0);
    return n;
}

// An entry's place on its page (slot 0 at the top), its text and its cover, which says what lifts it.
void Entry(engine::Scene& scene, engine::Node& page, int slot, int entry, StoryManager& story, Compose lifts) {
    engine::Node& box = ui::Panel(scene, &page, "entry" + Two(entry), kPage, theme::kCorner);
    // Slot 2, for example, starts at 120 + 2 * 288 = 696 from the top of the page.
    box.rect.Place({0.5f, 0}, {kBookSize.x - 40, kEntryHeight},
                   {0, kEntryTop + static_cast<float>(slot) * (kEntryHeight + kEntryGap)});
    engine::Label& text = ui::Caption(scene, &box, "entryText", "story" + Two(entry), kEntryTextSize, kInk);
    text.alignment = engine::TextAlign::TopLeft;
    text.node().rect.Stretch(26, 16, 26, 12);

    // Stretched over the whole box with the seal and its caption as children, so hiding this one
    // node uncovers the text.
    engine::Node& cover = ui::Panel(scene, &box, "storyBlock" + Two(entry), kCover, theme::kCorner);
    cover.rect.Stretch();
    auto& image = *cover.GetComponent<engine::Image>();
    image.outline = true;
    image.outlineColor = theme::kPanelEdge;
    ui::At(ui::Text(scene, &cover, "seal", "\U0001F512", 64, theme::kBloodRed, engine::FontFace::Symbol).node(),
           {0.5f, 0.3f}, {120, 100});
    ui::At(Composed(scene, cover, "coverText", std::move(lifts), theme::kSmallSize, theme::kDimText).node(),
           {0.5f, 0.68f}, {900, 130});
    // StoryManager finds covers by entry number, so this index must be the block number that
    // kStoryTable uses, not the slot on the page.
    story.storyBlock[static_cast<size_t>(entry)] = &cover;
}

// Chapters count from 0 but the keys from 1: chapter 0 is "storyBoss01".
std::string BossName(const engine::Localization& texts, int chapter) {
    return texts.Text("storyBoss" + Two(chapter + 1));
}

// What lifts a cover: sanity (and, after the first chapter, the death that opens the chapter)
// or the chapter's own Dreadling's death.
Compose SanityCover(engine::Scene& scene, int chapter, double threshold) {
    // The scene is held by reference because the text is composed later, so it must outlive the
    // caption. For chapter 1 and 1e7 the blanks receive the formatted sanity and the name of
    // chapter 0's Dreadling, whose death StoryControl also asks for.
    return [&scene, chapter, threshold](const engine::Localization& texts) {
        const std::string sanity = scene.Get<Notation>().Format(HugeNumber(threshold), "F0");
        return chapter == 0 ? Filled(texts, "storyCoverSanity", {sanity})
                            : Filled(texts, "storyCoverSanityAfter", {sanity, BossName(texts, chapter - 1)});
    };
}

Compose DeathCover(int chapter) {
    // Only the chapter number is kept; the name is looked up on each composition, so it follows
    // the language.
    return [chapter](const engine::Localization& texts) {
        return Filled(texts, "storyCoverDeath", {BossName(texts, chapter)});
    };
}

// Builds the first page and hands StoryManager its cover, the black bar and the boy. The two
// tweens added here are found again by name: StopBoyShaking restarts "blackBar0" and kills
// "uneasyBoy0", so the names must stay the same in both places.
void BoyPage(engine::Scene& scene, engine::Node& page, StoryManager& story) {
    engine::Node& box = ui::Panel(scene, &page, "entry00", kPage, theme::kCorner);
    box.rect.Place({0.5f, 0}, {kBookSize.x - 40, kEntryHeight}, {0, kEntryTop});
    engine::Label& text = ui::Caption(scene, &box, "entryText", "story00", kEntryTextSize, kInk);
    text.alignment = engine::TextAlign::TopLeft;
    text.node().rect.Stretch(26, 16, 26, 12);
    // Has no seal or caption, because StoryManager::Start hides this cover at once; it still fills
    // place 0, which Start uses.
    engine::Node& cover = ui::Panel(scene, &box, "storyBlock00", kCover, theme::kCorner);
    cover.rect.Stretch();
    story.storyBlock[0] = &cover;

    // The hint under the boy; the black bar slides over it once he is calm.
    engine::Label& hint = ui::Caption(scene, &page, "boyHint", "storyBoyHint", theme::kTextSize, theme::kDimText);
    hint.node().rect.Place({0.5f, 0}, {900, 120}, {0, 1150});
    engine::Node& bar = ui::Panel(scene, &page, "blackBar", {0.02f, 0.015f, 0.02f, 1}, theme::kCorner);
    // Spans 1140 to 1280 where the hint spans 1150 to 1270, and is 60 wider, so it hides the hint
    // completely.
    bar.rect.Place({0.5f, 0}, {960, 140}, {0, 1140});
    ui::Caption(scene, &bar, "calmText", "storyBoyCalm", theme::kTextSize, kSoul).node().rect.Stretch(20, 0, 20, 0);
    bar.SetActive(false);
    story.blackBar = &bar;
    // Opens the bar sideways, from no width to full width at constant height.
    scene.tweens().Add(ui::IdTween("blackBar0", bar, engine::TweenKind::Scale, {0, 1, 1}, {1, 1, 1}, 0.4f,
                                   engine::Ease::OutCubic));

    // An invisible button of 460 by 460 around the boy, who is its child. The shake turns only the
    // child, so the area to press stays still.
    engine::Button& hold = ui::MakeButton(scene, &page, "StopBoyShaking", [&story] { story.StopBoyShaking(); },
                                          engine::Color::Clear());
    hold.normalColor = engine::Color::Clear();
    hold.node().GetComponent<engine::Image>()->outline = false;
    hold.node().rect.Place({0.5f, 0}, {460, 460}, {0, 560});
    engine::Node& boy = scene.CreateNode("boyObj", &hold.node());
    ui::At(boy, {0.5f, 0.5f}, {320, 320});
    ui::Text(scene, &boy, "boy", "\U0001F628", 240, theme::kPaleText, engine::FontFace::Symbol).node().rect.Stretch();
    story.boyObj = &boy;
    // Tilts from -5 to 5 in 0.07 seconds and, with yoyo and endless loops, back again until the
    // tween is killed by name.
    engine::TweenSpec shake = ui::IdTween("uneasyBoy0", boy, engine::TweenKind::Rotate, {-5, 0, 0}, {5, 0, 0}, 0.07f,
                                          engine::Ease::InOutSine);
    shake.loops = -1;
    shake.yoyo = true;
    shake.autoPlay = true;
    scene.tweens().Add(shake);
}

// Fills the slots from the top with the sanity entries and puts the death entry last. Longfingers
// uses slots 0 to 2 for entries 1 to 3, the other chapters four slots; Scarecrow's hold entries 4
// to 7.
void ChapterPage(engine::Scene& scene, engine::Node& page, int c, StoryManager& story) {
    const StoryChapter& chapter = kStoryTable[static_cast<size_t>(c)];
    int slot = 0;
    for (int s = 0; s < chapter.sanityBlocks; ++s)
        Entry(scene, page, slot++, chapter.firstBlock + s, story,
              SanityCover(scene, c, chapter.thresholds[static_cast<size_t>(s)]));
    Entry(scene, page, slot, chapter.DeathBlock(), story, DeathCover(c));
    // Longfingers and Reflex leave no gift, and their -1 must not reach the array index below.
    if (chapter.gift < 0) return;

    const int g = chapter.gift;
    // The gift's number is copied into the handler, as the local is gone by the time of the press;
    // the story is held by reference and must outlive the button.
    engine::Button& gift = ui::MakeButton(scene, &page, fmt::format("GetGift({})", g), [&story, g] { story.GetGift(g); },
                                          theme::kButton);
    gift.node().rect.Place({1, 0}, {110, 96}, {-24, 14});
    ui::Text(scene, &gift.node(), "giftIcon", "\U0001F380", 64, theme::kCandle, engine::FontFace::Symbol)
        .node().rect.Stretch();
    engine::TweenSpec glow = ui::IdTween(fmt::format("storyGift{}", g), gift.node(), engine::TweenKind::Scale,
                                         {1, 1, 1}, {1.12f, 1.12f, 1}, 0.7f, engine::Ease::InOutSine);
    glow.loops = -1;
    glow.yoyo = true;
    glow.autoPlay = true;
    scene.tweens().Add(glow);
    // Hidden until StoryControl finds the chapter open and the gift not yet taken.
    gift.node().SetActive(false);
    story.friendObj[static_cast<size_t>(g)] = &gift.node();
}

// Needs no threshold or name, so its cover is a plain translation. StoryControl lifts it by the
// same kFriendEntry.
void FriendPage(engine::Scene& scene, engine::Node& page, StoryManager& story) {
    Entry(scene, page, 0, kFriendEntry, story,
          [](const engine::Localization& texts) { return texts.Text("storyCoverFriend"); });
    ui::At(ui::Text(scene, &page, "friendMark", "\U0001F441", 300, {0.35f, 0.22f, 0.4f, 0.8f},
                    engine::FontFace::Symbol).node(),
           {0.5f, 0.55f}, {500, 400});
}

// The gift opened: a veil over the book, the blessing, its words and the hand that takes it.
void GiftPage(engine::Scene& scene, engine::Node& screen, int g, StoryManager& story) {
    const auto i = static_cast<size_t>(g);
    // Each gift has its own veil, box and blessing, stored under the gift's number, so that
    // GetGift and CloseTab can switch them together by one index.
    engine::Node& veil = ui::Panel(scene, &screen, "friendGift" + std::to_string(g), {0.02f, 0.012f, 0.025f, 1});
    // Starts below the header and so leaves the back button uncovered; backHeaderBlock takes the
    // presses there while a gift is open.
    veil.rect.Stretch(0, theme::kHeaderHeight, 0, 0);
    // Makes the veil take the presses that would otherwise reach the book's arrows and gifts
    // beneath it.
    veil.GetComponent<engine::Image>()->raycastTarget = true;
    story.friendGift[i] = &veil;

    ui::At(ui::Caption(scene, &veil, "giftTitle", "storyGiftTitle", theme::kTextSize, theme::kDimText,
                       engine::FontFace::Display).node(),
           {0.5f, 0.05f}, {940, 110});
    engine::Label& blessing = ui::Text(scene, &veil, "blessing" + std::to_string(g), kBlessings[i], 240, theme::kCandle,
                                       engine::FontFace::Symbol);
    ui::At(blessing.node(), {0.5f, 0.22f}, {420, 340});
    story.blessing[i] = &blessing.node();

    engine::Node& box = ui::Panel(scene, &veil, "textBox" + std::to_string(g), kPage, theme::kCorner);
    ui::At(box, {0.5f, 0.56f}, {940, 500});
    box.GetComponent<engine::Image>()->outline = true;
    box.GetComponent<engine::Image>()->outlineColor = theme::kDusk;
    story.textBox[i] = &box;
    engine::Label& words = ui::Caption(scene, &box, "giftText", "storyGift" + std::to_string(g), 38, kInk);
    words.alignment = engine::TextAlign::TopLeft;
    // The 170 kept free at the bottom is room for the button that takes the gift.
    words.node().rect.Stretch(36, 36, 36, 170);
    engine::Button& take = ui::MakeButton(scene, &box, fmt::format("CloseTab({})", g), [&story, g] { story.CloseTab(g); },
                                          theme::kBloodRed);
    ui::At(take.node(), {0.5f, 1}, {560, 120}, {0, -80});
    scene.Get<ScreenTable>().AddPopup(veil, take);
    ui::Caption(scene, &take.node(), "takeText", "storyGiftTake", theme::kTextSize).node().rect.Place(
        {0, 0.5f}, {400, 120}, {20, 0});
    // Must agree with what CloseTab pays, index + kGiftSoulsOverIndex: gift 4 shows +7 here and
    // pays 7 there.
    engine::Label& souls = ui::Text(scene, &take.node(), "soulsText", fmt::format("+{} \u2726", g + 3), theme::kTextSize,
                                    kSoul);
    souls.node().rect.Place({1, 0.5f}, {150, 120}, {-10, 0});
    // GetGift restarts this tween by name at each opening; it scales the text box alone, while the
    // veil is at full size from the start.
    scene.tweens().Add(ui::IdTween(fmt::format("friend_story{}", g), box, engine::TweenKind::Scale, {0.6f, 0.6f, 1},
                                   {1, 1, 1}, 0.35f, engine::Ease::OutBack));
    veil.SetActive(false);
}

// Adds the two arrows and the page number along the foot of the book. The handlers and the counter
// keep the PageManager by reference or pointer, so it has to live as long as they do.
void Arrows(engine::Scene& scene, engine::Node& book, PageManager& pages) {
    constexpr float kRowY = -20;
    engine::Button& prev = ui::MakeButton(scene, &book, "Prev", [&pages] { pages.Prev(); });
    prev.node().rect.Place({0, 1}, {200, 100}, {24, kRowY});
    ui::Text(scene, &prev.node(), "arrow", "\u25C0", theme::kTextSize, theme::kCandle, engine::FontFace::Symbol)
        .node().rect.Stretch();
    engine::Button& next = ui::MakeButton(scene, &book, "Next", [&pages] { pages.Next(); });
    next.node().rect.Place({1, 1}, {200, 100}, {-24, kRowY});
    ui::Text(scene, &next.node(), "arrow", "\u25B6", theme::kTextSize, theme::kCandle, engine::FontFace::Symbol)
        .node().rect.Stretch();
    engine::Label& number = ui::Text(scene, &book, "pageText", "", theme::kTextSize, theme::kDimText);
    number.node().rect.Place({0.5f, 1}, {300, 100}, {0, kRowY});
    auto& counter = number.node().AddComponent<PageNumber>();
    counter.pages = &pages;
    counter.label = &number;
}

}  // namespace

// Builds the whole diary and wires StoryManager as it goes, so it must run before
// StoryManager::Start, which uses the covers. The scene needs its ScreenTable by then, and the
// game its back header, because the gift veils and the block are attached to them. The screen is
// returned hidden.
engine::Node& BuildDiaryScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, StoryManager& story) {
    engine::Node& screen = ui::Panel(scene, &canvas, "diaryGroup", theme::kNight);
    screen.rect.Stretch();
    story.diaryGroup = &screen;

    engine::Node& book = ui::Panel(scene, &screen, "diaryBook", kPaper, theme::kCorner);
    book.rect.Place({0.5f, 0}, kBookSize, {0, kBookTop});
    book.GetComponent<engine::Image>()->outline = true;
    book.GetComponent<engine::Image>()->outlineColor = theme::kPanelEdge;
    auto& pages = book.AddComponent<PageManager>();
    // Page 0 is the boy's, pages 1 to 12 show chapters 0 to 11, and page 13 is the Friend's. The
    // order of push_back is the order in which the arrows turn them.
    for (int p = 0; p < kPages; ++p) {
        engine::Node& page = Page(scene, book, p);
        if (p == 0) BoyPage(scene, page, story);
        else if (p <= kStoryChapters) ChapterPage(scene, page, p - 1, story);
        else FriendPage(scene, page, story);
        pages.Pages.push_back(&page);
    }
    Arrows(scene, book, pages);
    ui::BackButton(scene, &screen, game);

    // The veils are children of the screen and not of a page, so an opened gift covers the book
    // whichever page is turned up.
    for (int g = 0; g < kFriendGifts; ++g) GiftPage(scene, screen, g, story);
    // Lies in the back header, outside the diary's own node, so hiding the diary does not hide it;
    // CloseTab does. It is transparent and there only to take presses.
    engine::Node& block = ui::Panel(scene, game.backHeader, "backHeaderBlock", engine::Color::Clear());
    block.rect.Stretch();
    block.GetComponent<engine::Image>()->raycastTarget = true;
    block.SetActive(false);
    story.backHeaderBlock = &block;
    // Without this prefab SoulBurstAt returns early and the souls are paid with no burst.
    story.soulFx = SoulBurst;

    // While the screen is hidden, StoryManager::Update returns at once.
    screen.SetActive(false);
    return screen;
}
