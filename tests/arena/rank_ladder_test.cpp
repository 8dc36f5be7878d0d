/*
 * Checks the ladder that turns blood points into a rank, from the bare threshold table up to the
 * screen that shows it. The first tests need no scene: they take the thresholds, the lookup and
 * the numerals as plain functions. The screen tests then set gameData().bloodPoints and read back
 * the title, picture, labels and bar, either after frames with the arena open or by calling the
 * rank manager directly.
 */
#include "arena/rank_manager.hpp"
#include "core/smooth_bar.hpp"
#include "tests/arena/arena_fixture.hpp"

namespace {

TEST(RankLadder, ThresholdsClimbByThePowersOfThirtyTwo) {
    const auto& t = arena::RankThresholds();
    // The listed values fit blocks of five ranks. Entering a block adds 5 times a power of 32, and
    // its four steps add 2 times that power each: 8 + 5 * 32 = 168, 168 + 4 * 64 = 424, 424 + 5 *
    // 1024 = 5544.
    const std::pair<int, double> known[] = {{0, 0},        {1, 2},          {4, 8},           {5, 168},
                                            {9, 424},      {10, 5544},      {15, 177576},     {20, 5682600},
                                            {25, 181843368}, {30, 5818987944}, {35, 186207614376}, {39, 461085521320}};
    // Whole numbers of this size are exact in a double, so plain equality is right here.
    for (auto [i, value] : known) EXPECT_EQ(t[static_cast<size_t>(i)].ToDouble(), value) << "t" << i;
}

TEST(RankLadder, TheRankIsTheHighestThresholdReached) {
    // A threshold counts as reached when it is met exactly: 2 gives rank 1 while 1.99 gives 0.
    // Beyond the last one the rank stays at 39.
    const std::pair<double, int> cases[] = {{0, 0},   {1.99, 0},   {2, 1},         {167.9, 4}, {168, 5},
                                            {424, 9}, {5544, 10},  {461085521320, 39}, {461085521319, 38}, {1e20, 39}};
    for (auto [bp, rank] : cases) EXPECT_EQ(arena::RankOf(bp), rank) << bp;
    EXPECT_EQ(arena::RankOf(HugeNumber::MaxValue()), 39);
    // Negative points fall to the lowest rank, so the result can still index the table.
    EXPECT_EQ(arena::RankOf(-5), 0);
}

TEST(RankLadder, RomanNumeralsOneToNineOnly) {
    EXPECT_EQ(RankManager::RomanNumerals(1), "I");
    EXPECT_EQ(RankManager::RomanNumerals(4), "IV");
    EXPECT_EQ(RankManager::RomanNumerals(9), "IX");
    // Outside one to nine the answer is an empty string.
    EXPECT_EQ(RankManager::RomanNumerals(0), "");
    EXPECT_EQ(RankManager::RomanNumerals(10), "");
}

using RankScreen = ArenaFixture;

TEST_F(RankScreen, TitlesReadAsCardsInBothLanguages) {
    auto& rank = Get<RankManager>();
    // Up to rank 35 the suit is r / 9 and the numeral r % 9 + 1: rank 35 gives suit 3, Clubs, and
    // 8 + 1 = IX. From 36 on, each rank has a title of its own without a numeral.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "Diamonds I", "Ouros I"},  {5, "Diamonds VI", "Ouros VI"},  {8, "Diamonds IX", "Ouros IX"},
        {9, "Spades I", "Espadas I"},  {18, "Hearts I", "Copas I"},     {35, "Clubs IX", "Paus IX"},
        {36, "Queen", "Dama"},         {37, "Jack", "Valete"},          {38, "King", "Rei"},
        {39, "Joker", "Curinga"}};
    for (auto [r, english, portuguese] : cases) {
        Language("English");
        EXPECT_EQ(rank.RankTitle(r), english);
        Language("Portuguese");
        EXPECT_EQ(rank.RankTitle(r), portuguese);
    }
}

TEST_F(RankScreen, WhileTheArenaShowsTheRankFollowsTheBloodPoints) {
    auto& rank = Get<RankManager>();
    gameData().bloodPoints = 424;
    Frames(2);
    EXPECT_EQ(gameData().rank, 0) << "nothing runs while the arena is closed";

    ShowArena();
    Frames(2);
    EXPECT_EQ(gameData().rank, 9);
    EXPECT_EQ(text("rankText"), "Spades I");
    // Rank 9 is the first of the second suit, and its picture is at index 9 / 9 = 1.
    EXPECT_EQ(rank.rankImage->sprite, rank.rankSprite[1]);
    EXPECT_EQ(text("barText"), "<mspace=23px>424.00</mspace> / <mspace=23px>5544.00</mspace>");
    EXPECT_EQ(text("bloodPointsText"), "<mspace=23px>424.00</mspace>");
    // 424 is the very threshold of rank 9, so the bar starts empty: (424 - 424) / (5544 - 424) =
    // 0.
    EXPECT_EQ(rank.rankBar->targetValue, HugeNumber(0));
}

TEST_F(RankScreen, TheBarRunsFromThisRankToTheNextAndIsFullAtTheTop) {
    ShowArena();
    auto& rank = Get<RankManager>();
    // With 3 points the bar runs from 2 to 4, so it stands at (3 - 2) / (4 - 2) = 0.5. The top
    // rank has no next threshold, so its label repeats its own and the bar is full, however far
    // the points go beyond it.
    const std::tuple<double, const char*, double> cases[] = {
        {0, "<mspace=23px>0.00</mspace> / <mspace=23px>2.00</mspace>", 0},
        {3, "<mspace=23px>3.00</mspace> / <mspace=23px>4.00</mspace>", 0.5},
        {461085521320, "<mspace=23px>461.09B</mspace> / <mspace=23px>461.09B</mspace>", 1},
        {1e20, "<mspace=23px>100.00Qi</mspace> / <mspace=23px>461.09B</mspace>", 1}};
    for (auto [bp, label, target] : cases) {
        gameData().bloodPoints = bp;
        // No frame runs inside the loop, so these two calls alone carry the new points into the
        // label and the bar.
        rank.ChangeRankPoints();
        rank.RankBarManager();
        EXPECT_EQ(rank.barText->text, label) << bp;
        EXPECT_DOUBLE_EQ(rank.rankBar->targetValue.ToDouble(), target) << bp;
    }
}

}  // namespace
