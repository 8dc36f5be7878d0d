// The title: a splash picture, the game's name, play, settings and the terms of use a new
// player accepts first; the naming of the Friend; the credits.
#include "core/front_door_views.hpp"
#include "core/idle_game.hpp"
#include "core/screen_table.hpp"
#include "core/settings_manager.hpp"
#include "core/start_menu_manager.hpp"
#include "core/ui_kit.hpp"
#include "engine/localization.hpp"
#include "engine/tween.hpp"

namespace {
// The transition page's canvas sorts at 20, so 30 puts the title above it and 40 puts the credits
// above both. A canvas added later has to choose its number against these three.
constexpr int kStartCanvasOrder = 30;    // over the game, its popups and its transitions
constexpr int kCreditsCanvasOrder = 40;  // over the title too

// The three splash pictures: the house, the door left ajar, the bed.
constexpr const char* kSplashGlyphs[] = {"\U0001F3DA", "\U0001F6AA", "\U0001F6CF"};

// The caption is a child label named after the button, inset 16 at the sides and 8 above and
// below. It holds a text key and not finished text, so it follows a change of language. The button
// is returned so that callers can register it as a popup's close button or mark it.
engine::Button& CaptionButton(engine::Scene& scene, engine::Node* parent, const std::string& name,
                              const std::string& key, std::function<void()> call, engine::Vec2 anchor,
                              engine::Vec2 size, engine::Color color = theme::kButton) {
    engine::Button& b = ui::MakeButton(scene, parent, name, std::move(call), color);
    b.node().rect.Place(anchor, size);
    ui::Caption(scene, &b.node(), name + "Text", key, theme::kTextSize).node().rect.Stretch(16, 8, 16, 8);
    return b;
}

// A panel with a title and a long text, for the terms, the policy and the credits.
engine::Node& TextPanel(engine::Scene& scene, engine::Node* parent, const std::string& name, const std::string& titleKey,
                        const std::string& textKey, engine::Vec2 size) {
    // ui::Panel adds the Image to the node it makes, which is why the GetComponent results below
    // are used without a null check.
    engine::Node& panel = ui::Panel(scene, parent, name, theme::kPanel, theme::kCorner);
    // theme::kPanel has an alpha of 0.94, so without this line the title's buttons would show
    // faintly through the text.
    panel.GetComponent<engine::Image>()->color.a = 1;  // what lies under it does not show through
    panel.rect.Place({0.5f, 0.45f}, size);
    panel.GetComponent<engine::Image>()->raycastTarget = true;  // taps do not fall through
    panel.GetComponent<engine::Image>()->outline = true;
    panel.GetComponent<engine::Image>()->outlineColor = theme::kPanelEdge;
    ui::Caption(scene, &panel, name + "Title", titleKey, theme::kTitleSize * 0.8f, theme::kCandle,
                engine::FontFace::Display)
        .node().rect.Place({0.5f, 0.0f}, {size.x - 80, 150}, {0, 30});
    engine::Label& text = ui::Caption(scene, &panel, name + "Body", textKey, theme::kSmallSize, theme::kPaleText);
    text.alignment = engine::TextAlign::TopLeft;
    // The 200 kept free at the top and the bottom leaves room for the heading and for the buttons
    // that callers add. In a panel 960 by 1460 the text gets 840 by 1060.
    text.node().rect.Stretch(60, 200, 60, 200);
    return panel;
}

// Children are created in drawing order, later ones over earlier ones, so moving a block here
// changes what covers what. The button callbacks hold startMenu and settings by reference, so both
// must outlive the title.
void BuildTitle(engine::Scene& scene, engine::Node& canvas, StartMenuManager& startMenu, SettingsManager& settings) {
    engine::Node& title = ui::Panel(scene, &canvas, "tutorialGroup", theme::kNight);
    title.rect.Stretch();
    title.GetComponent<engine::Image>()->raycastTarget = true;
    startMenu.tutorialGroup = &title;
    // The index runs over splashArt but also reads kSplashGlyphs, so the two must keep the same
    // length, now three. The pictures share one spot and all are left active here; startMenu
    // receives their nodes to choose between them.
    for (size_t i = 0; i < startMenu.splashArt.size(); ++i) {
        engine::Label& art = ui::Text(scene, &title, "splashArt" + std::to_string(i), kSplashGlyphs[i], 460,
                                      {0.36f, 0.2f, 0.27f, 1}, engine::FontFace::Symbol);
        art.node().rect.Place({0.5f, 0.27f}, {900, 700});
        startMenu.splashArt[i] = &art.node();
    }
    ui::Caption(scene, &title, "gameTitle", "gameTitle", 120, theme::kPaleText, engine::FontFace::Display)
        .node().rect.Place({0.5f, 0.55f}, {1000, 170});
    ui::Caption(scene, &title, "gameTagline", "gameTagline", theme::kTextSize, theme::kDimText)
        .node().rect.Place({0.5f, 0.62f}, {900, 120});
    CaptionButton(scene, &title, "Play", "play", [&startMenu] { startMenu.Play(); }, {0.5f, 0.73f}, {560, 150},
                  theme::kBloodRed);
    CaptionButton(scene, &title, "OpenSettingsStartMenu", "settings", [&settings] { settings.OpenSettingsStartMenu(); },
                  {0.5f, 0.82f}, {560, 120});

    // Tall enough to hide the Settings button under it, short of the policy button.
    settings.termsTab = &TextPanel(scene, &title, "termsTab", "termsTitle", "termsText", {960, 1460});
    // The terms panel differs from the policy and settings panels: it is not hidden at build time
    // and not registered as a popup. Accepting is the one button placed on it.
    CaptionButton(scene, settings.termsTab, "AcepptPolity", "acceptTerms", [&settings] { settings.AcepptPolity(); },
                  {0.5f, 0.88f}, {620, 130}, theme::kBloodRed);
    // Over the Settings button too, which would otherwise show a sliver under its lower edge.
    settings.polityTabStart = &TextPanel(scene, &title, "polityTabStart", "policyTitle", "policyText", {960, 1360});
    engine::Button& closePolicy =
        CaptionButton(scene, settings.polityTabStart, "ClosePolityTabStart", "close",
                      [&settings] { settings.ClosePolityTabStart(); }, {0.5f, 0.93f}, {480, 110});
    // Registering the panel together with its close button tells the screen table which button
    // belongs to this popup.
    scene.Get<ScreenTable>().AddPopup(*settings.polityTabStart, closePolicy);
    settings.polityTabStart->SetActive(false);
    // After both panels, so it stays on top of them: it opens and closes the policy.
    CaptionButton(scene, &title, "PolityTabStart", "privacy", [&settings] { settings.PolityTabStart(); },
                  {0.5f, 0.95f}, {560, 100});

    // The sound, the language and the credits: the same two volumes as the game's settings.
    engine::Node& panel = TextPanel(scene, &title, "settingsTabStartMenu", "settings", "titleSettingsText", {960, 1500});
    // Created after the policy button, so the open panel draws over that button wherever the two
    // overlap.
    settings.settingsTabStartMenu = &panel;
    // Both game sliders are dereferenced here and on the next line, so settings must already hold
    // them when the title is built.
    MirrorVolume(scene, panel, "sfxSliderStart", "effectsVolume", 0.27f, *settings.sfxSlider);
    MirrorVolume(scene, panel, "musicSliderStart", "musicVolume", 0.38f, *settings.musicSlider);
    const auto languages = scene.Get<engine::Localization>().Languages();
    // Rows start at 0.5 and step by 0.09, which puts two languages at 0.5 and 0.59. A third would
    // land at 0.68, only 60 units from the credits button at 0.72 in this panel of 1500, while
    // each button is 110 tall.
    for (size_t i = 0; i < languages.size(); ++i) {
        // A copy for the callback to capture by value: the list of languages is gone once this
        // function returns, but the button is not.
        const std::string language = languages[i];
        engine::Button& button = CaptionButton(scene, &panel, "ChangeLanguage(" + language + ")", "language" + language,
                                               [&settings, language] { settings.ChangeLanguage(language); },
                                               {0.5f, 0.5f + 0.09f * static_cast<float>(i)}, {600, 110});
        MarkWhenCurrent(button.node(), language);
    }
    CaptionButton(scene, &panel, "OpenCredits", "credits", [&settings] { settings.OpenCredits(); }, {0.5f, 0.72f},
                  {600, 110});
    engine::Button& close =
        CaptionButton(scene, &panel, "CloseSettingsStartMenu", "close",
                      [&settings] { settings.CloseSettingsStartMenu(); }, {0.5f, 0.88f}, {600, 110});
    scene.Get<ScreenTable>().AddPopup(panel, close);
    // The panel grows from 85% to full size in 0.3 seconds, and OutBack carries it slightly past
    // full size before it settles. The third scale component stays at 1 throughout.
    scene.tweens().Add(ui::IdTween("openSettings", panel, engine::TweenKind::Scale, {0.85f, 0.85f, 1}, {1, 1, 1}, 0.3f,
                                   engine::Ease::OutBack));
    panel.SetActive(false);

    // The music's node hangs under the title's node, so it belongs to the title's group and not to
    // the canvas that the naming shares.
    engine::Node& music = scene.CreateNode("mainmenuTheme", &title);
    auto& source = music.AddComponent<engine::AudioSource>();
    source.clip = scene.audio().Load("mainmenuTheme");
    source.loop = true;
    source.playOnAwake = true;
    startMenu.mainmenuTheme = &source;
}

// Builds the naming screen beside the title on the same canvas and hands its group, its field and
// its warning to startMenu. The whole group ends up hidden, so at build time the title is the one
// that shows.
void BuildNaming(engine::Scene& scene, engine::Node& canvas, StartMenuManager& startMenu) {
    engine::Node& naming = ui::Panel(scene, &canvas, "startGroup", theme::kNight);
    naming.rect.Stretch();
    // The ground fills the canvas and takes taps, so none reach the game lying under this screen.
    naming.GetComponent<engine::Image>()->raycastTarget = true;
    startMenu.startGroup = &naming;
    ui::Text(scene, &naming, "friendEyes", "\u00B7  \u00B7", 260, theme::kBloodRed).node().rect.Place({0.5f, 0.2f},
                                                                                                    {500, 300});
    engine::Label& ask = ui::Caption(scene, &naming, "nameQuestion", "nameQuestion", theme::kTextSize, theme::kPaleText);
    ask.node().rect.Place({0.5f, 0.36f}, {900, 300});

    engine::Node& field = ui::Panel(scene, &naming, "friendName", theme::kPanel, theme::kCorner);
    field.rect.Place({0.5f, 0.5f}, {760, 140});
    field.GetComponent<engine::Image>()->outline = true;
    field.GetComponent<engine::Image>()->outlineColor = theme::kDusk;
    auto& look = field.AddComponent<engine::Label>();  // the field's text takes this look
    look.fontSize = theme::kValueSize;
    look.alignment = engine::TextAlign::Left;  // the caret waits where the name will begin
    look.color = theme::kPaleText;
    auto& input = field.AddComponent<engine::InputField>();
    input.characterLimit = StartMenuManager::kNameLimit;
    // The typed text is dropped here because StartGame takes no argument; the field itself is
    // reachable through friendName. Both the end of an edit and the confirm button lead to
    // StartGame, so it must cope with being called from either.
    input.onEndEdit = [&startMenu](const std::string&) { startMenu.StartGame(); };
    startMenu.friendName = &input;

    CaptionButton(scene, &naming, "StartGame", "confirmName", [&startMenu] { startMenu.StartGame(); }, {0.5f, 0.64f},
                  {560, 140}, theme::kBloodRed);
    engine::Label& needed = ui::Caption(scene, &naming, "nameNeeded", "nameNeeded", theme::kSmallSize, theme::kBloodRed);
    needed.node().rect.Place({0.5f, 0.73f}, {900, 100});
    startMenu.nameNeeded = &needed.node();
    // Hidden separately from its group, so that showing the naming screen does not also show the
    // warning.
    needed.node().SetActive(false);
    naming.SetActive(false);
}

// BuildOverlays must have run first, since it creates the creditsTab node that is dereferenced
// here. Run this once per game: a second call would add another Image and a second set of labels
// to the same node.
void BuildCredits(engine::Scene& scene, IdleGame& game, SettingsManager& settings) {
    engine::Node& canvas = scene.CreateNode("CreditsCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = kCreditsCanvasOrder;
    canvas.rect.Stretch();
    // The driver's credits panel, moved over the title so both the title and the game can open it.
    engine::Node& credits = *game.creditsTab;
    // The same node is moved, not replaced, so its earlier registration to close with every screen
    // change still points at it. Stretch comes after the move so that the panel fills its new
    // canvas.
    credits.SetParent(&canvas, false);
    credits.rect.Stretch();
    // BuildOverlays made this node without an Image, so the ground is added here before its
    // raycastTarget can be set.
    credits.AddComponent<engine::Image>().color = theme::kNight;
    credits.GetComponent<engine::Image>()->raycastTarget = true;
    ui::Caption(scene, &credits, "creditsTitle", "credits", theme::kTitleSize, theme::kCandle, engine::FontFace::Display)
        .node().rect.Place({0.5f, 0.1f}, {960, 150});
    engine::Label& roll = ui::Caption(scene, &credits, "creditsText", "creditsText", theme::kTextSize, theme::kPaleText);
    roll.node().rect.Place({0.5f, 0.45f}, {900, 1200});
    // The text starts 300 units from its place and comes to rest there after 6 seconds, quickly at
    // first and then ever more slowly.
    scene.tweens().Add(ui::IdTween("playCredits", roll.node(), engine::TweenKind::Move, {0, 300, 0}, {0, 0, 0}, 6.0f,
                                   engine::Ease::OutCubic));
    engine::Button& close = CaptionButton(scene, &credits, "CloseCredits", "close",
                                          [&settings] { settings.CloseCredits(); }, {0.5f, 0.9f}, {560, 120});
    scene.Get<ScreenTable>().AddPopup(credits, close);
    settings.creditsTab = &credits;
    credits.SetActive(false);
}
}  // namespace

// Call this after the overlays and the game's own settings exist: it needs game.creditsTab and
// both volume sliders, and the scene must hold the ScreenTable and the Localization. The title and
// the naming share one canvas, while the credits get their own so that they can also open over the
// running game.
void BuildStartMenu(engine::Scene& scene, IdleGame& game, StartMenuManager& startMenu, SettingsManager& settings) {
    engine::Node& canvas = scene.CreateNode("StartCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = kStartCanvasOrder;
    canvas.rect.Stretch();
    BuildTitle(scene, canvas, startMenu, settings);
    BuildNaming(scene, canvas, startMenu);
    BuildCredits(scene, game, settings);
}
