// The core's part of the scene: the records, sound and music, the driver, the offline earnings,
// the title and the settings; the canvases, the main screen, the header, the settings and events
// screens; and, last of all, what lies over every subsystem's screens.
#include "app/subsystem_builders.hpp"
#include "core/economy_views.hpp"
#include "core/file_notice.hpp"
#include "core/front_door.hpp"
#include "core/front_door_views.hpp"
#include "core/idle_game.hpp"
#include "core/music_manager.hpp"
#include "companion/friend_manager.hpp"
#include "companion/friend_sound_manager.hpp"
#include "core/offer_turns.hpp"
#include "core/offline_manager.hpp"
#include "core/player_data.hpp"
#include "core/popup_queue.hpp"
#include "core/random_upgrade.hpp"
#include "core/rate_manager.hpp"
#include "core/save_system.hpp"
#include "core/screen_table.hpp"
#include "core/screen_views.hpp"
#include "core/settings_manager.hpp"
#include "core/sound_manager.hpp"
#include "core/start_menu_manager.hpp"
#include "core/theme.hpp"
#include "core/ui_kit.hpp"
#include "engine/tween.hpp"

namespace {

// Makes a canvas node with no parent, stretched to fill. BuildCore gives the main, fight and
// overlay canvases the orders 0, 5 and 10.
engine::Node& NewCanvas(engine::Scene& scene, const char* name, int sortingOrder) {
    engine::Node& canvas = scene.CreateNode(name);
    canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    canvas.rect.Stretch();
    return canvas;
}

// Registers the core's own screens under the ids "main", "config" and "events". It reads the
// canvas, settings, sound and music from b, so BuildCore calls it once those are set. Later
// builders look up Canvas("main"), so that id must be registered before they run.
void AddCoreScreens(SceneBuild& b, engine::Node& mainScreen) {
    IdleGame& game = *b.game;
    ScreenTable& screens = *b.screens;
    screens.Add({.id = "main", .canvas = &mainScreen, .backKeyGoesHome = false});
    // The handlers run long after this function has returned, so they capture the game and the
    // tweens themselves and not b.
    screens.OnOpen("main", [&game, &tweens = b.scene.tweens()] {
        SetShown(game.sceneObjs, true);
        SetShown(game.backHeaderUpgrade, false);
        tweens.Play("mainDiary");
    });
    screens.OnLeave("main", [&game, &tweens = b.scene.tweens()] {
        SetShown(game.sceneObjs, false);
        // Rewound on leaving, so the next opening plays the tween from its start.
        tweens.Rewind("mainDiary");
    });
    engine::Node& settings = BuildSettingsScreen(b.scene, *b.canvas, game, *b.settings, *b.sound, *b.music);
    // The id and the title differ here: code that opens or looks up this screen needs "config".
    screens.Add({.id = "config", .canvas = &settings, .title = "settings", .scaleIn = false, .backKeyGoesHome = false});
    engine::Node& events = BuildEventsScreen(b.scene, *b.canvas, game);
    screens.Add({.id = "events", .canvas = &events, .header = kHeaderAsItWas, .scaleIn = false, .backKeyGoesHome = false});
}

}  // namespace

// Fills in the SceneBuild pointers that the other builders dereference without a check, so it must
// run before them, and FinishCore after them. Inside, an object is made before the first line that
// stores its address.
void BuildCore(SceneBuild& b) {
    engine::Scene& scene = b.scene;
    b.screens = &scene.Get<ScreenTable>();

    PlayerData& data = *(b.data = &Manager<PlayerData>(scene, "PlayerData", kRecords));
    data.Reset();  // a fresh install has no save: the scene's values are the new game's
    SaveSystem& gameData = *(b.gameData = &Manager<SaveSystem>(scene, "SaveSystem", kRecords));

    SoundManager& sound = *(b.sound = &WithSource<SoundManager>(scene, "SoundManager", kEffectsMixer));
    sound.data = &data;
    // The mixer is kept in audio_ because the settings, and for music the title theme too, are
    // later given the same one.
    sound.audio_ = &scene.audio().Mixer(kEffectsMixer);
    MusicManager& music = *(b.music = &WithSource<MusicManager>(scene, "MusicManager", kMusicMixer));
    music.data = &data;
    music.audio_ = &scene.audio().Mixer(kMusicMixer);

    // Built by hand and not through Manager, since the node needs a tag; the execution order is
    // therefore set on the component below.
    engine::Node& gameManager = scene.CreateNode("GameManager");
    gameManager.SetTag("GameManager");
    IdleGame& game = *(b.game = &gameManager.AddComponent<IdleGame>());
    game.executionOrder = kDriver;
    game.data = &data;
    game.gameData = &gameData;

    OfflineManager& offline = *(b.offline = &Manager<OfflineManager>(scene, "OfflineManager"));
    offline.game = &game;
    offline.data = &data;
    // The two point at each other, so this half of the link has to wait until the offline manager
    // exists.
    game.offline = &offline;
    b.startMenu = &Manager<StartMenuManager>(scene, "StartMenuManager", kStartMenu);
    b.startMenu->data = &data;
    b.settings = &Manager<SettingsManager>(scene, "SettingsManager");
    b.settings->data = &data;
    // Copies the pointers as they are now, so both mixers must already be set above. The settings
    // then act on the very mixers that sound and music play through.
    b.settings->sfxMixer = sound.audio_;
    b.settings->musicMixer = music.audio_;

    // The screens in draw order: the ground, the main screen and the header (which FinishCore
    // moves over every screen), then each subsystem's screens.
    b.canvas = &NewCanvas(scene, "MainCanvas", 0);
    // The first child of the canvas, so that it lies beneath the main screen and everything added
    // later.
    ui::Panel(scene, b.canvas, "background", theme::kNight).rect.Stretch();
    engine::Node& mainScreen = BuildMainScreen(scene, *b.canvas, game);
    BuildHeader(scene, *b.canvas, game);
    b.fightCanvas = &NewCanvas(scene, "FightCanvas", 5);
    b.overlay = &NewCanvas(scene, "OverlayCanvas", 10);
    BuildOverlays(scene, *b.overlay, game);
    // Created after BuildOverlays, so that the offers lie over what that call put on the same
    // canvas.
    engine::Node& offers = scene.CreateNode("offerLayer", b.overlay);
    offers.rect.Stretch();
    // Only the layer, main screen and queue are known at this point. BuildCompanion and FinishCore
    // add the popups, and FinishCore sets the covering screens.
    b.offerTurns = &Manager<OfferTurns>(scene, "OfferTurns");
    b.offerTurns->layer = &offers;
    b.offerTurns->mainScreen = &mainScreen;
    b.popupQueue = &Manager<PopupQueue>(scene, "PopupQueue");
    b.offerTurns->queue = b.popupQueue;
    AddCoreScreens(b, mainScreen);
}

// Needs every other builder to have run: it reads the Friend's group, which BuildCompanion
// provides, and moves the headers past the screens those builders added.
void FinishCore(SceneBuild& b) {
    engine::Scene& scene = b.scene;
    IdleGame& game = *b.game;
    // The header was built early so every builder can wire to it; it is drawn over every screen.
    game.backHeader->SetAsLastSibling();
    // Comes second, so the header ends up above backHeader where the two overlap.
    game.header->SetAsLastSibling();
    BuildOfflinePopup(scene, *b.overlay, *b.offline);
    BuildTransition(scene, game);
    RandomUpgrade& randomBoost = BuildFrontDoor(scene, game, *b.canvas, *b.startMenu, *b.settings, *b.offerTurns);
    // Captures nothing: the voice is played through a static call when the boost asks for it.
    randomBoost.friendVoice = [] { FriendSoundManager::PlaySound("amigovoz03"); };
    OfferTurns& turns = *b.offerTurns;
    // Copies the node pointers, so it has to follow BuildFrontDoor, which is handed the start
    // menu. This list is replaced whole, while popups is appended to, because BuildCompanion has
    // already put its tap boost offer there.
    turns.covering = {b.startMenu->tutorialGroup, b.startMenu->startGroup, b.friendManager->friendGroup};
    turns.popups.push_back(b.offline->offlinePopup);
    RateManager::Instance(scene).queue = b.popupQueue;
    // Sends the title theme through the music mixer, the same one the settings hold, so it follows
    // the music setting.
    b.startMenu->mainmenuTheme->output = b.music->audio_;
    FileNotice& notice = Manager<FileNotice>(scene, "FileNotice");
    notice.mainScreen = b.screens->Canvas("main");
    // Unlike the covering list of the offers, this one leaves out the Friend's group.
    notice.coveringScreens = {b.startMenu->tutorialGroup, b.startMenu->startGroup};
    BuildFileNotice(scene, notice);
}
