// The monster level list: each arena monster with its level, its health growth, what a kill
// pays now and at the next level, and the button that buys that level.
#include "arena/arena_view_kit.hpp"
#include "arena/bosses_level_up.hpp"
#include "arena/screen_views.hpp"

using namespace arena::view;

namespace {
// A row and its gap take 160, the step used both for placing the rows and for the height of the
// scrolled content.
constexpr float kRow = 150, kGap = 10;
}  // namespace

engine::Node& BuildMonsterLevels(engine::Scene& scene, engine::Node& arena, BossesLevelUp& levelUp) {
    engine::Node& group = Page(scene, arena, "levelUpGroup", "monsterLevelsTitle");
    // BossesLevelUp writes the texts only while this group shows, so the labels below can be
    // created empty.
    levelUp.levelUpGroup = &group;
    // One line in either language, between the title and the list.
    Line(scene, &group, "hint", {20, 86, 1040, 50}, theme::kSmallSize * 0.85f, theme::kDimText,
         engine::TextAlign::Center, "monsterLevelsHint");
    // The hint above ends at 86 + 50 = 136, which leaves 4 free before the list.
    const float top = 140;
    // The visible window is what remains of the arena's height below top, while the content is 12
    // * 160 = 1920 high. The last row starts at 1760 and ends at 1910.
    engine::Node& list = ScrollList(scene, &group, {0, top, engine::kCanvasWidth, arena::kArenaBottom - arena::kArenaTop - top},
                                    arena::kMonsterCount * (kRow + kGap));

    // One index serves the monster's data, its labels and its buy button, so a row's price and its
    // purchase belong to the same monster. Rows must therefore stay in the order of
    // HI_ARENA_MONSTERS.
    for (int i = 0; i < arena::kMonsterCount; ++i) {
        const arena::ArenaMonster& m = arena::ArenaMonsters()[static_cast<size_t>(i)];
        const size_t k = static_cast<size_t>(i);
        engine::Node& row = Box(scene, &list, "monster" + std::to_string(i),
                                {40, static_cast<float>(i) * (kRow + kGap), 1000, kRow}, theme::kPanel);
        Picture(scene, &row, "picture", std::string(m.sprite), {14, 20, 110, 110}, theme::kBloodRed);
        Line(scene, &row, "name", {140, 8, 520, 52}, theme::kTextSize, theme::kPaleText, engine::TextAlign::Left,
             std::string(m.nameKey));
        levelUp.levelText[k] = &Line(scene, &row, "levelText", {140, 58, 160, 42}, theme::kSmallSize, theme::kDimText,
                                     engine::TextAlign::Left);
        levelUp.powerText[k] = &Line(scene, &row, "powerText", {300, 58, 300, 42}, theme::kSmallSize, theme::kDimText,
                                     engine::TextAlign::Left);
        // Ends at x = 660, short of the buy button at 680, so a long earnings line has 520 to fit
        // in.
        levelUp.earningsText[k] = &Line(scene, &row, "earningsText", {140, 100, 520, 42}, theme::kSmallSize,
                                        theme::kCandle, engine::TextAlign::Left);
        engine::Button& buy = ButtonAt(scene, &row, "BuyUpgrade(" + std::to_string(i) + ")", {680, 25, 300, 100},
                                       [&levelUp, i] { levelUp.BuyUpgrade(i); });
        // The price is the button's own caption: the label is a child of the button and placed
        // relative to it.
        levelUp.costText[k] = &Line(scene, &buy.node(), "costText", {10, 0, 280, 100}, theme::kSmallSize,
                                    theme::kPaleText, engine::TextAlign::Center);
    }
    return group;
}
