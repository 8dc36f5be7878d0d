// The first start (terms, naming the Friend), the title's and the game's settings, the rating
// prompt and the store page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/rate_manager.hpp"
#include "core/settings_manager.hpp"
#include "core/start_menu_manager.hpp"
#include "core/store_page.hpp"
#include "engine/audio.hpp"
#include "engine/localization.hpp"
#include "engine/platform.hpp"
#include "engine/settings.hpp"
#include "engine/tween.hpp"
#include "tests/app/game_fixture.hpp"
#include "tests/engine/wait.hpp"

namespace {

// A fresh install: the fixture leaves the first start to the test.
class FirstStart : public GameFixture {
protected:
    // The constructor runs before SetUp, so the fixture already finds the flag cleared and stays
    // on the title.
    FirstStart() { enterGame = false; }
    StartMenuManager& start() { return *scene().FindObjectOfType<StartMenuManager>(); }
    SettingsManager& settings() { return *scene().FindObjectOfType<SettingsManager>(); }
    engine::InputField& nameField() { return *node("friendName").GetComponent<engine::InputField>(); }
    // Types into the name field as a player does: tap it, type, press Return.
    void TypeName(const std::string& name) {
        // The tap gives the field the focus; Return then ends the entry, which on the naming
        // screen also submits the name.
        Tap("friendName");
        scene().input.Type(name);
        Key(engine::Key::Return);
    }
    // The store opener records the page it was asked to open. It writes aside and renames, so the
    // file appears whole: the test reads it as soon as it exists.
    std::filesystem::path FakeOpener() {
        const auto script = dataDir() / "opener.sh";
        const std::string opened = (dataDir() / "opened.txt").string();
        // The script prints the address without a line break, so a test can compare the whole file
        // with it. The temporary stream closes at the end of the statement, so the script is
        // complete before anything can run it.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << opened << ".part' && mv '" << opened
                              << ".part' '" << opened << "'\n";
        // A newly written file is not executable, and the opener has to be run as a program.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        scene().Get<engine::Platform>().SetUrlOpener(script.string());
        return dataDir() / "opened.txt";
    }
    static std::string WaitForFile(const std::filesystem::path& file) {
        // The opener works outside the test's frames, so the file may come some time after the
        // tap. If it never comes, this check fails and the function goes on to return an empty
        // string.
        EXPECT_TRUE(test::WaitFor([&] { return std::filesystem::exists(file); })) << file;
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(FirstStart, ANewPlayerAcceptsTheTermsNamesTheFriendAndReachesTheGame) {
    Frames(1);
    EXPECT_TRUE(shown("tutorialGroup"));
    EXPECT_TRUE(shown("termsTab"));
    EXPECT_FALSE(shown("mainMenuGroup"));
    int splashShown = 0;
    // Which of the three pictures appears is left open; the test asks only that exactly one does.
    for (const char* art : {"splashArt0", "splashArt1", "splashArt2"}) splashShown += shown(art);
    EXPECT_EQ(splashShown, 1);

    start().Play();  // the terms first (their panel covers the button): nothing happens, nothing is saved
    EXPECT_EQ(data().startScreen, 0);
    // Saving stamps OfflineTime, so a zero shows that no save was made. The check after the real
    // Play relies on the same mark.
    EXPECT_EQ(data().OfflineTime, 0);

    // These values stand in for an old record. Accepting the terms has to wipe them: the coins go
    // from 500 to 0 and the boss is alive again.
    data().coins = 500;
    data().longFingerisAlive = false;
    Tap("AcepptPolity");
    EXPECT_TRUE(data().termsAndPolityIsAgreed);
    EXPECT_FALSE(shown("termsTab"));
    EXPECT_EQ(data().coins, HugeNumber(0));
    EXPECT_TRUE(data().longFingerisAlive);
    EXPECT_TRUE(data().friendIsAlive);
    EXPECT_EQ(data().souls, HugeNumber(1));
    EXPECT_EQ(data().monsterUpgrades03, BoolArray(14, false));

    Tap("Play");
    EXPECT_EQ(data().startScreen, 1);
    EXPECT_NE(data().OfflineTime, 0);  // Play saves
    EXPECT_TRUE(shown("startGroup"));
    EXPECT_FALSE(shown("tutorialGroup"));

    EXPECT_FALSE(shown("nameNeeded"));
    Tap("StartGame");  // an empty name is refused, and the screen says why
    EXPECT_EQ(data().startScreen, 1);
    EXPECT_TRUE(shown("nameNeeded"));
    // The refusal shows the line at once, but its text is read only after a frame has run.
    Frames(1);
    EXPECT_EQ(text("nameNeeded"), "He will not stay without a name. Type one first.");
    TypeName("Mr. Whiskers");
    EXPECT_EQ(data().startScreen, 2);
    EXPECT_EQ(data().friendName, "Mr. Whiskers");
    EXPECT_EQ(data().tutorialProgress, 1);
    Frames(1);
    EXPECT_TRUE(shown("mainMenuGroup"));
    EXPECT_FALSE(shown("startGroup"));
    Tap("Click");
    EXPECT_EQ(data().coins, HugeNumber(10));

}

TEST_F(FirstStart, TheNameCanBeTypedAsSoonAsTheNamingShows) {
    Frames(1);
    Tap("AcepptPolity");
    Tap("Play");
    // There is no tap on the field here: it must already have the focus when the naming screen
    // appears, or the letters would be lost.
    scene().input.Type("Ann");
    Key(engine::Key::Return);
    EXPECT_EQ(data().friendName, "Ann");
    EXPECT_EQ(data().startScreen, 2);
}

TEST_F(FirstStart, TheTitleMusicPlaysUntilTheGameBegins) {
    Frames(2);
    auto* theme = node("mainmenuTheme").GetComponent<engine::AudioSource>();
    EXPECT_TRUE(theme->isPlaying());
    EXPECT_TRUE(theme->loop);
    EnterGame();
    EXPECT_FALSE(theme->isPlaying());
}

TEST_F(FirstStart, PlayAfterTheNamingOnlySavesAndAReturningTitleSkipsTheNaming) {
    Frames(1);
    settings().AcepptPolity();
    // With a name in the record, Play takes startScreen from 0 straight to 2 and skips the naming
    // at 1.
    data().friendName = "Shade";
    start().Play();  // a name already given: straight into the game
    EXPECT_EQ(data().startScreen, 2);
    EXPECT_EQ(data().tutorialProgress, 1);
    Frames(1);  // the save comes at the end of the frame
    const double saved = data().OfflineTime;
    ASSERT_NE(saved, 0);
    // Clearing the stamp makes a second save visible, as only a new save sets it again.
    data().OfflineTime = 0;
    start().Play();  // in the game: no change but a save
    EXPECT_EQ(data().startScreen, 2);
    Frames(1);
    EXPECT_NE(data().OfflineTime, 0);
}

TEST_F(FirstStart, ANameIsKeptAsTypedUpToItsLimitAndShownWithItsMarkupEscaped) {
    Frames(1);
    settings().AcepptPolity();
    start().Play();
    Frames(1);
    TypeName("   ");  // spaces are a name
    EXPECT_EQ(data().friendName, "   ");

    // Setting the record directly goes round the field's own limit. The first sixteen characters
    // are "<b>Bo</b> and a " with the last space, which is why the line below looks for a space
    // before the full stop.
    data().friendName = "<b>Bo</b> and a very long tail";  // as a save file may hold it
    game().ChangeTabs("config");
    Frames(1);
    const std::string line = text("friendNameText");
    // Stripping removes the escape tags and leaves the text as the player sees it, so the name's
    // own markup must still be there as plain characters.
    EXPECT_NE(engine::StripRichText(line).find("to <b>Bo</b> and a ."), std::string::npos) << line;
    EXPECT_EQ(line.find("tail"), std::string::npos) << "kept to the name's length";
}

// The limit counts characters before escaping. "<b>Bold</b>" has eleven, so it is kept whole
// although its escaped form is far longer than sixteen. The accented name has seventeen letters of
// two bytes each and loses only the last, where a limit in bytes would leave eight.
TEST(FriendName, DisplayFormIsEscapedAndKeptToSixteenCharacters) {
    struct Case {
        std::string typed, shown;
    };
    const Case cases[] = {
        {"Ghost", "Ghost"},
        {"", ""},
        {"<b>Bold</b>", "<noparse><</noparse>b>Bold<noparse><</noparse>/b>"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},
        {"\u00C1\u00C9\u00CD\u00D3\u00DA\u00C1\u00C9\u00CD\u00D3\u00DA\u00C1\u00C9\u00CD\u00D3\u00DA\u00C1\u00C9",
         "\u00C1\u00C9\u00CD\u00D3\u00DA\u00C1\u00C9\u00CD\u00D3\u00DA\u00C1\u00C9\u00CD\u00D3\u00DA\u00C1"},
    };
    for (const Case& c : cases) EXPECT_EQ(FriendNameForDisplay(c.typed), c.shown) << c.typed;
}

// Here the limit applies to what goes into the record, while FriendNameForDisplay limits only what
// is shown.
TEST_F(FirstStart, TheNameFieldTakesSixteenCharactersAtMost) {
    Frames(1);
    settings().AcepptPolity();
    start().Play();
    Frames(1);
    TypeName("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(data().friendName, "abcdefghijklmnop");
}

TEST_F(FirstStart, AcceptingTheTermsAgainStartsANewGameAgain) {
    Frames(1);
    settings().AcepptPolity();
    data().coins = 99;
    data().souls = 40;
    // The second call must reset the record just as the first did, with no memory of the terms
    // having been accepted before.
    settings().AcepptPolity();
    EXPECT_EQ(data().coins, HugeNumber(0));
    EXPECT_EQ(data().souls, HugeNumber(1));
}

TEST_F(FirstStart, PolicyPanelsAlternateFromShownAndTheSettingsPanelOpensAndCloses) {
    Frames(1);
    Tap("AcepptPolity");
    // The panel starts hidden, so the taps show, hide and show it. It is left open for the close
    // button further down.
    for (bool expected : {true, false, true}) {
        Tap("PolityTabStart");
        EXPECT_EQ(shown("polityTabStart"), expected);
    }
    for (bool expected : {true, false, true}) {
        settings().PolityTab();
        // Reads the panel's own flag, so the answer does not depend on whether the screen that
        // holds it is open.
        EXPECT_EQ(node("polityTab").activeSelf(), expected);
    }
    // Each policy panel has its own way back; its toggle opens it again after.
    Tap("ClosePolityTabStart");
    EXPECT_FALSE(shown("polityTabStart"));
    // The toggle must follow the panel's real state. If it kept a count of its own, the tap after
    // a close would hide a panel that is already hidden.
    Tap("PolityTabStart");
    EXPECT_TRUE(shown("polityTabStart"));
    Tap("ClosePolityTabStart");
    settings().ClosePolityTab();
    EXPECT_FALSE(node("polityTab").activeSelf());
    settings().PolityTab();
    EXPECT_TRUE(node("polityTab").activeSelf());
    Tap("OpenSettingsStartMenu");
    EXPECT_TRUE(shown("settingsTabStartMenu"));
    Tap("OpenCredits");
    EXPECT_TRUE(shown("creditsTab"));
    EXPECT_TRUE(scene().tweens().IsPlaying("playCredits"));
    Tap("CloseCredits");
    EXPECT_FALSE(shown("creditsTab"));
    Tap("CloseSettingsStartMenu");
    EXPECT_FALSE(shown("settingsTabStartMenu"));
}

TEST_F(FirstStart, TheLanguageSwitchChangesTheTextsAndIsRemembered) {
    Tap("AcepptPolity");
    EXPECT_EQ(text("PlayText"), "Open your eyes");
    Tap("OpenSettingsStartMenu");
    Tap("ChangeLanguage(Portuguese)");
    Frames(1);
    EXPECT_EQ(text("PlayText"), "Abrir os olhos");
    // The settings mark the language in use.
    const std::string panel = "StartCanvas/tutorialGroup/settingsTabStartMenu/";
    EXPECT_TRUE(node(panel + "ChangeLanguage(Portuguese)").GetComponent<engine::Image>()->outline);
    EXPECT_FALSE(node(panel + "ChangeLanguage(English)").GetComponent<engine::Image>()->outline);
    // An unknown language is refused and the one in use stays.
    settings().ChangeLanguage("Klingon");
    EXPECT_EQ(scene().Get<engine::Localization>().LanguageName(), "Portuguese");
    Restart();
    Frames(2);
    EXPECT_EQ(scene().Get<engine::Localization>().LanguageName(), "Portuguese");
    EXPECT_EQ(text("PlayText"), "Abrir os olhos");
}

TEST_F(FirstStart, VolumesGoToTheirMixersAndTheRecordAndComeBackAfterARestart) {
    EnterGame();
    game().ChangeTabs("config");
    Frames(1);
    auto& sfx = *node("sfxSlider").GetComponent<engine::Slider>();
    auto& music = *node("musicSlider").GetComponent<engine::Slider>();
    EXPECT_EQ(sfx.value(), 0);  // the new game's volume 1 is above the mixer's full 0 dB
    // Reads the level from the mixer itself and not from the slider or the record. It asks for the
    // scene on each call, so it still works after the restart below.
    auto level = [&](const char* mixer) {
        float vol = 1;
        EXPECT_TRUE(scene().audio().Mixer(mixer).GetFloat("vol", vol));
        return vol;
    };
    sfx.SetValue(-20);
    // SetValue reaches the mixer and the record at once, with no frame in between.
    EXPECT_EQ(level("effects"), -20);
    EXPECT_EQ(level("music"), 0) << "each slider drives its own mixer";
    EXPECT_EQ(data().sfxVol, -20);
    music.SetValue(-35);
    Frames(1);
    EXPECT_EQ(level("music"), -35);
    EXPECT_EQ(level("effects"), -20);
    EXPECT_EQ(data().musicVol, -35);
    // Each bar shows its own level: the fill reaches it and the knob sits at its end.
    for (auto [name, fraction] : {std::pair{"sfxSlider", 0.75f}, std::pair{"musicSlider", 45.f / 80}}) {
        const engine::Rect bar = node(name).WorldRect();
        const engine::Rect fill = node(name).Find("fill")->WorldRect();
        const engine::Rect knob = node(name).Find("handle")->WorldRect();
        EXPECT_NEAR(fill.w, bar.w * fraction, 1) << name;
        EXPECT_NEAR(knob.x + knob.w / 2, bar.x + bar.w * fraction, 1) << name;
    }
    // Dragging along the slider: its left end is silence.
    const engine::Rect r = node("musicSlider").WorldRect();
    // The press lands one unit inside the left edge, so the level comes close to -80 without
    // having to equal it; hence the check for below -79.
    scene().input.PointerDown({r.x + 1, r.y + r.h / 2});
    Frames(1);
    scene().input.PointerUp({r.x + 1, r.y + r.h / 2});
    Frames(1);
    EXPECT_LT(music.value(), -79);

    // Copied before the restart, since the slider it is read from belongs to the scene that is
    // about to go.
    const float musicLevel = music.value();
    Restart();
    Frames(1);
    EXPECT_EQ(level("effects"), -20) << "both levels are saved with the record";
    EXPECT_EQ(level("music"), musicLevel);
}

// The title's settings speak of the sound: they hold the same two volumes as the game's.
TEST_F(FirstStart, TheTitleSettingsSetTheSameTwoVolumesAsTheGames) {
    Frames(1);
    Tap("AcepptPolity");
    Tap("OpenSettingsStartMenu");
    Frames(1);
    const std::string panel = "StartCanvas/tutorialGroup/settingsTabStartMenu/";
    for (const char* part : {"sfxSliderStart", "sfxSliderStartCaption", "musicSliderStart", "musicSliderStartCaption"})
        EXPECT_TRUE(shown(panel + part)) << part;
    EXPECT_EQ(text(panel + "sfxSliderStartCaption"), "Sounds");
    EXPECT_EQ(text(panel + "musicSliderStartCaption"), "Music");
    // Looks the slider up anew on each call, so it serves both screens and also the scene after
    // the restart.
    auto slider = [&](const std::string& name) -> engine::Slider& { return *node(name).GetComponent<engine::Slider>(); };
    auto level = [&](const char* mixer) {
        float vol = 1;
        EXPECT_TRUE(scene().audio().Mixer(mixer).GetFloat("vol", vol));
        return vol;
    };

    slider(panel + "sfxSliderStart").SetValue(-30);
    EXPECT_EQ(level("effects"), -30);
    EXPECT_EQ(data().sfxVol, -30);
    EXPECT_EQ(level("music"), 0) << "each slider drives its own mixer";
    // A press at the left end of the music slider, as a player silences it.
    const engine::Rect r = node(panel + "musicSliderStart").WorldRect();
    scene().input.PointerDown({r.x + 1, r.y + r.h / 2});
    Frames(1);
    scene().input.PointerUp({r.x + 1, r.y + r.h / 2});
    Frames(1);
    EXPECT_LT(level("music"), -79);
    EXPECT_LT(data().musicVol, -79);
    EXPECT_EQ(level("effects"), -30);
    // The sliders of the game's settings follow although that screen has not been opened.
    EXPECT_EQ(slider("sfxSlider").value(), -30) << "the game's settings show the same levels";
    EXPECT_LT(slider("musicSlider").value(), -79);

    // Now the other way round: a change in the game's settings has to show on the title's slider
    // after a frame.
    slider("sfxSlider").SetValue(-12);  // moved in the game's settings
    Frames(1);
    EXPECT_EQ(slider(panel + "sfxSliderStart").value(), -12);

    Tap("Play");
    // Saves explicitly, so that the levels compared after the restart are in the record on disk.
    data().Save();
    const float music = data().musicVol;
    Restart();
    Frames(1);
    Tap("OpenSettingsStartMenu");
    Frames(1);
    EXPECT_EQ(slider(panel + "sfxSliderStart").value(), -12) << "the saved levels show at the next launch";
    EXPECT_EQ(slider(panel + "musicSliderStart").value(), music);
}

// A panel over the title hides what it covers whole: no button shows a sliver at its edge.
TEST_F(FirstStart, TheTitlePanelsCoverTheButtonsUnderThemWhole) {
    Frames(1);
    // The area two rectangles share, or zero when they are apart or only touch.
    auto overlap = [](engine::Rect a, engine::Rect b) {
        const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
        const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
        return w > 0 && h > 0 ? w * h : 0.0f;
    };
    // Walks up the parents from the node. The node itself counts too, so a panel is under itself.
    auto under = [](const engine::Node* n, const engine::Node& panel) {
        for (; n; n = n->parent())
            if (n == &panel) return true;
        return false;
    };
    // The cases build on one another: the terms are open from the start, the second accepts them
    // and opens the policy, and the third closes the policy before it opens the settings. Their
    // order matters.
    struct Case {
        const char* panel;
        std::vector<const char*> taps;
    } cases[] = {{"termsTab", {}},
                 {"polityTabStart", {"AcepptPolity", "PolityTabStart"}},
                 {"settingsTabStartMenu", {"ClosePolityTabStart", "OpenSettingsStartMenu"}}};
    for (const Case& c : cases) {
        for (const char* tap : c.taps) Tap(tap);
        Seconds(1);  // past the panel's opening tween
        const engine::Node& panel = node(c.panel);
        ASSERT_TRUE(panel.activeInHierarchy()) << c.panel;
        const engine::Rect p = panel.WorldRect();
        for (engine::Button* b : scene().FindObjectsOfType<engine::Button>()) {
            const engine::Node& n = b->node();
            // Skips hidden buttons, the panel's own buttons and those outside the title, leaving
            // the ones the panel might cover.
            if (!n.activeInHierarchy() || under(&n, panel) || !under(&n, node("tutorialGroup"))) continue;
            const engine::Rect r = n.WorldRect();
            const float covered = overlap(r, p);
            // The shared area must be nothing or the whole button. A button of 200 by 80 covered
            // over a width of 150 gives 12000 of 16000 and fails.
            EXPECT_TRUE(covered == 0 || covered == r.w * r.h) << n.name << " shows in part beside " << c.panel;
        }
    }
}

TEST(StorePage, AddressFromTheSettingsOrNothingForValuesThatAreNotAHostAndAnId) {
    struct Case {
        std::string host, id;
        std::optional<std::string> url;
    };
    // Dots, digits and underscores are fine in an id. A slash or space in the host, an ampersand,
    // semicolon or space in the id, or an empty value on either side gives no address at all.
    const Case cases[] = {
        {kDefaultStoreHost, kDefaultStorePackage,
         "https://store.example.com/store/apps/details?id=com.example.nightsanity"},
        {"apps.example.org", "org.night_game.v2", "https://apps.example.org/store/apps/details?id=org.night_game.v2"},
        {"evil.example/x", "com.a", std::nullopt},
        {"host", "com.a&x=1", std::nullopt},
        {"host name", "com.a", std::nullopt},
        {"", "com.a", std::nullopt},
        {"host", "", std::nullopt},
        {"host", "a;rm -rf", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(StorePageUrl(c.host, c.id), c.url) << c.host << " " << c.id;
}

TEST_F(FirstStart, RatingPromptAsksUntilThePlayerRatesOrDeclines) {
    EnterGame();
    const auto opened = FakeOpener();
    RateManager& rate = RateManager::Instance(scene());
    rate.OpenTab();
    EXPECT_TRUE(shown("RateBox"));
    Tap("Later");
    EXPECT_FALSE(shown("RateBox"));
    // Later only closes the box. The flag stays false, so the next OpenTab asks again.
    EXPECT_FALSE(gameData().noThanksRateUs);
    rate.OpenTab();
    EXPECT_TRUE(shown("RateBox"));
    Tap("RateNow");
    EXPECT_FALSE(shown("RateBox"));
    // Rating sets the same flag as declining does, so either answer ends the prompts.
    EXPECT_TRUE(gameData().noThanksRateUs);
    EXPECT_EQ(WaitForFile(opened), "https://store.example.com/store/apps/details?id=com.example.nightsanity");
    Restart();
    Frames(1);
    // The instance is fetched again because the earlier reference belongs to the scene before the
    // restart. The saved flag now makes OpenTab do nothing.
    RateManager::Instance(scene()).OpenTab();
    Frames(1);
    EXPECT_FALSE(shown("RateBox"));
    // The reset key works only with the developer switch on.
    DeveloperSwitch(true);
    Key(engine::Key::R);  // the reset key clears the second record: the prompt asks again
    RateManager::Instance(scene()).OpenTab();
    EXPECT_TRUE(shown("RateBox"));
}

TEST_F(FirstStart, TheRatingAnswersStandApartInsideTheirCard) {
    EnterGame();
    RateManager::Instance(scene()).OpenTab();
    Frames(1);
    const engine::Rect card = node("rateCard").WorldRect();
    // The order matters: the text comes first and the answers follow from top to bottom, because
    // each row is measured against the one before it.
    std::vector<engine::Rect> rows = {node("rateText").WorldRect()};
    for (const char* answer : {"RateNow", "Later", "NoThanks"}) rows.push_back(node(answer).WorldRect());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_GE(rows[i].x, card.x + 24) << i;
        EXPECT_LE(rows[i].x + rows[i].w, card.x + card.w - 24) << i;
        EXPECT_LE(rows[i].y + rows[i].h, card.y + card.h - 24) << i;
        if (i > 0) {
            // y grows downwards, so this is the gap between the bottom of one row and the top of
            // the next. A row that ends at 300 allows the next to start at 316 or below.
            EXPECT_GE(rows[i].y - (rows[i - 1].y + rows[i - 1].h), 16) << "the row above touches row " << i;
        }
    }
}

TEST_F(FirstStart, NoThanksIsSavedAtOnceAndTheStoreLinkFollowsItsSettings) {
    EnterGame();
    RateManager::Instance(scene()).OpenTab();
    Tap("NoThanks");
    EXPECT_FALSE(shown("RateBox"));
    // The file must exist before any quit, as the launch that follows relies on it.
    ASSERT_TRUE(std::filesystem::exists(dataDir() / "SaveFile"));
    Launch();  // killed, not quit: only what was saved counts
    EnterGame();
    EXPECT_TRUE(gameData().noThanksRateUs);
    FriendAtRest();

    const auto opened = FakeOpener();
    auto& store = scene().Get<engine::Settings>();
    // The host and package are changed while the game runs, and the tap below must already use
    // them, so the address is built when it is asked for.
    store.SetString(kStoreHostKey, "apps.example.org");
    store.SetString(kStorePackageKey, "org.night");
    game().ChangeTabs("config");
    Frames(1);
    Tap("RateUs");
    EXPECT_EQ(WaitForFile(opened), "https://apps.example.org/store/apps/details?id=org.night");
}

// The headless runner as a script drives it: the terms, play, and the name typed into the field.
TEST(FirstStartHeadless, TheRunnerTypesTheNameThroughTheNamingScreen) {
    // The process id keeps test runs that go on at the same time out of each other's folders.
    const auto dir = std::filesystem::temp_directory_path() / ("hi-door-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The single quotes keep the shell from reading the angle brackets and parentheses as its own
    // signs. The output is thrown away, so only the exit status and the dumped scene tell how the
    // run went.
    const std::string cmd = std::string(HI_GAME_EXE) + " --headless --data-dir '" + dir.string() +
                            "' --seconds 1 --tap AcepptPolity --tap Play --name '<i>Nox</i>' --tap 'ChangeTabs(config)@0.5'"
                            " --quit --dump-scene '" + (dir / "scene.json").string() + "' > /dev/null 2>&1";
    // Stops the test on a failed run, as there may be no dump to read.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(dir / "scene.json");
    const auto dump = nlohmann::json::parse(in);
    // A path that is not in the dump yields a null, which equals neither true nor false, so the
    // checks on "shown" fail for a node that is absent.
    std::map<std::string, nlohmann::json> byPath;
    for (const auto& n : dump["nodes"]) byPath[n["path"]] = n;
    EXPECT_EQ(byPath["StartCanvas/tutorialGroup"]["shown"], false);
    EXPECT_EQ(byPath["StartCanvas/startGroup"]["shown"], false);
    EXPECT_EQ(byPath["MainCanvas/questGroup"]["shown"], true);
    const std::string line = byPath["MainCanvas/questGroup/friendNameText"]["text"];
    // Only the opening bracket is wrapped, so the typed markup stays readable as text and does not
    // turn the name italic.
    EXPECT_NE(line.find("<noparse><</noparse>i>Nox"), std::string::npos) << line;
    std::filesystem::remove_all(dir);
}

}  // namespace
