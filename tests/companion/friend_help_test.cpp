// The Friend's book of tips: its title in any language, the tips and the way back, and the
// opponent who stands in the room again when it closes.
#include <fstream>

#include "companion/friend_help.hpp"
#include "engine/localization.hpp"
#include "progression/game_progress_manager.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

const std::string kBook = "MainCanvas/mainMenuGroup/friendHelpGroup";

class FriendHelpTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        FriendAtRest();
        Tap("ChangeTabs(main)");
    }
    FriendHelp& help() { return *scene().FindObjectOfType<FriendHelp>(); }
    GameProgressManager& progress() { return *scene().FindObjectOfType<GameProgressManager>(); }
    std::vector<int> FiguresShown() {
        std::vector<int> out;
        for (size_t i = 0; i < progress().bosses.size(); ++i)
            if (progress().bosses[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
    void KillEveryone() {
        for (bool PlayerData::*alive :
             {&PlayerData::longFingerisAlive, &PlayerData::scarecrowAlive, &PlayerData::witchIsAlive,
              &PlayerData::draculaIsAlive, &PlayerData::edwardWoodsIsAlive, &PlayerData::fateIsAlive,
              &PlayerData::sabrinaIsAlive, &PlayerData::meowIsAlive, &PlayerData::hydraIsAlive,
              &PlayerData::hellknightIsAlive, &PlayerData::silenceIsAlive, &PlayerData::reflexIsAlive})
            data().*alive = false;
        for (bool SaveSystem::*alive :
             {&SaveSystem::saciIsAlive, &SaveSystem::bagHeadIsAlive, &SaveSystem::rulerIsAlive,
              &SaveSystem::kushisakeIsAlive, &SaveSystem::drPlagueIsAlive, &SaveSystem::alchemistIsAlive,
              &SaveSystem::oniIsAlive, &SaveSystem::drekavacIsAlive, &SaveSystem::krakenIsAlive,
              &SaveSystem::muleIsAlive})
            gameData().*alive = false;
    }
};

TEST_F(FriendHelpTest, ClosingShowsTheCurrentOpponentsFigure) {
    data().longFingerisAlive = data().scarecrowAlive = false;
    EXPECT_EQ(help().CurrentOpponent(), 2);
    Tap("MoveFriend");
    EXPECT_TRUE(shown("friendHelpGroup"));
    EXPECT_TRUE(FiguresShown().empty()) << "the book hides the room's figures";
    help().CloseFriend();
    EXPECT_FALSE(shown("friendHelpGroup"));
    EXPECT_FALSE(shown("darkFilter"));
    EXPECT_EQ(FiguresShown(), std::vector<int>{2});

    data().longFingerisAlive = true;  // an awakening brought him back
    EXPECT_EQ(help().CurrentOpponent(), 0);
    data().longFingerisAlive = false;
    gameData().saciIsAlive = false;  // an arena boss dead out of order changes nothing before it
    EXPECT_EQ(help().CurrentOpponent(), 2);

    KillEveryone();
    EXPECT_EQ(help().CurrentOpponent(), std::nullopt);
    help().MoveFriend();
    help().CloseFriend();
    EXPECT_TRUE(FiguresShown().empty());
}

// The story's progress waits while the book is open: the first chapter's props it cleared stay
// away, and they come back once the book is closed.
TEST_F(FriendHelpTest, TheRoomStaysEmptyWhileTheBookIsOpen) {
    data().coinsCollected = HugeNumber(3e6);
    const auto propsShown = [this] {
        int n = 0;
        for (engine::Node* prop : progress().chapterScenes[0]) n += prop->activeSelf();
        return n;
    };
    Frames(1);
    ASSERT_GT(propsShown(), 0);
    Tap("MoveFriend");
    Frames(3);
    EXPECT_EQ(propsShown(), 0);
    help().CloseFriend();
    Frames(1);
    EXPECT_GT(propsShown(), 0);
}

TEST_F(FriendHelpTest, ATipClosesBackToTheListAndTheListClosesTheBook) {
    Tap("MoveFriend");
    Seconds(1);  // the book slides in
    Tap("ChangeIndex(2)");
    EXPECT_TRUE(shown(kBook + "/tab2"));
    EXPECT_FALSE(shown(kBook + "/mainTab"));
    Frames(1);  // its words are written as it starts
    EXPECT_FALSE(text(kBook + "/tab2/tipText").empty());
    Tap("CloseFriend");
    EXPECT_TRUE(shown("friendHelpGroup"));
    EXPECT_TRUE(shown(kBook + "/mainTab"));
    EXPECT_FALSE(shown(kBook + "/tab2"));

    Tap("ArrowTap");
    EXPECT_TRUE(shown(kBook + "/upgradeTab"));
    EXPECT_FALSE(shown(kBook + "/mainTab"));
    Tap("CloseFriend");
    EXPECT_TRUE(shown(kBook + "/mainTab"));
    EXPECT_FALSE(shown(kBook + "/upgradeTab"));

    for (int outside : {-1, 4}) help().ChangeIndex(outside);
    EXPECT_TRUE(shown(kBook + "/mainTab"));
    Tap("CloseFriend");
    EXPECT_FALSE(shown("friendHelpGroup"));
}

TEST_F(FriendHelpTest, TheTitleOrdersNameAndWordByLanguageWithTheNameAsTyped) {
    data().friendName = "<i>Bob";
    const std::string name = engine::EscapeRichText("<i>Bob");
    auto& texts = scene().Get<engine::Localization>();
    Tap("MoveFriend");
    EXPECT_EQ(text(kBook + "/title"), name + " whispers");
    ASSERT_TRUE(texts.SetLanguage("Portuguese"));
    help().TitleLanguageManager();
    EXPECT_EQ(text(kBook + "/title"), "Sussurros de " + name);

    // A language the game does not test for by name takes the name first.
    const auto root = dataDir() / "lang";
    std::filesystem::create_directories(root / "Deutsch");
    std::ofstream(root / "Deutsch" / "story.txt") << "tips=Tipps\n";
    scene().Provide(std::make_shared<engine::Localization>(root, "Deutsch"));
    help().TitleLanguageManager();
    EXPECT_EQ(text(kBook + "/title"), name + " Tipps");
}

}  // namespace
