// Every state of the Friend, one row each, in the order of their numbers.
#include "companion/tutorial_table.hpp"

#include <map>
#include <string>

#include "bosses/boss_fight_manager.hpp"
#include "companion/achiev_manager.hpp"
#include "companion/friend_manager.hpp"
#include "companion/friend_text.hpp"
#include "companion/tutorial_steps.hpp"
#include "core/idle_game.hpp"
#include "core/music_manager.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "core/sound_manager.hpp"
#include "core/screen_table.hpp"
#include "engine/settings.hpp"
#include "engine/tween.hpp"
#include "worlds/underworld_manager.hpp"

namespace tutorial {
namespace {

using F = FriendManager;
using Node = engine::Node* F::*;
using Button = engine::Button* F::*;

// The record a member belongs to, reached from the Friend.
PlayerData& Owner(PlayerData*, F& f) { return *f.data; }
// The first argument is a type tag, a null pointer that is not read: it picks the record from the
// class of a member pointer. A field of SaveSystem lands here, a field of the Friend on the next
// line. A further record would need two overloads, one for steps and one for guards.
SaveSystem& Owner(SaveSystem*, F& f) { return *f.gameData; }
F& Owner(F*, F& f) { return f; }
// Guards get a const Friend and so resolve to this line and the two below: a guard can compare a
// field but cannot write it through the reference it is given.
const PlayerData& Owner(PlayerData*, const F& f) { return *f.data; }
const SaveSystem& Owner(SaveSystem*, const F& f) { return *f.gameData; }
const F& Owner(F*, const F& f) { return f; }

// --- Guards ---------------------------------------------------------------------------------

template <class C, class T>
Condition Is(T C::*field, T value) {
    // T is deduced from the member pointer and from the value, so the two types must agree
    // exactly: questDamage is compared with 2.0, and a plain 2 would not compile. The field is
    // read each time the guard is asked, not when the table is built.
    return [field, value](const F& f) { return Owner(static_cast<C*>(nullptr), f).*field == value; };
}
template <class C, class T>
Condition IsNot(T C::*field, T value) {
    // Written as a negated == so that a field's type needs only that one operator.
    return [field, value](const F& f) { return !(Owner(static_cast<C*>(nullptr), f).*field == value); };
}
template <class C>
Condition IsSet(bool C::*flag) {
    return Is(flag, true);
}
Condition Either(Condition a, Condition b) {
    // The second condition is not asked when the first holds. Both must be real conditions:
    // calling an empty std::function throws, so the blank {} that stands for "no guard" in a State
    // cannot be passed in here.
    return [a, b](const F& f) { return a(f) || b(f); };
}

// --- Steps ----------------------------------------------------------------------------------

template <class C, class T>
Effect Assign(T C::*field, T value) {
    // The value is copied into the step while the table is built, so each run writes the same
    // constant. A value that depends on the game at that moment needs a step of its own.
    return [field, value](F& f) { Owner(static_cast<C*>(nullptr), f).*field = value; };
}
template <class C>
Effect Set(bool C::*flag) {
    return Assign(flag, true);
}
Effect Run(void (F::*call)()) {
    // Fits only a member that takes nothing and returns void; a call with an argument gets its own
    // step, as To does.
    return [call](F& f) { (f.*call)(); };
}
Effect When(Condition condition, Effect then) {
    return [condition, then](F& f) {
        // The test is made when the step runs. In row 4 it decides whether the skip listener is
        // added at all; a test that belongs to the moment of the click has to sit inside the
        // listener, as in OnBossButton.
        if (condition(f)) then(f);
    };
}
Effect To(int state) {
    // An effect returns nothing, so a To in the middle of a row gives no signal to stop there: row
    // 3 may move on to 4 and still lists Music after it.
    return [state](F& f) { f.ChangeTutorialProgress(state); };
}

Effect Open() { return Run(&F::OpenTab); }
Effect Show(Node node) {
    // The member pointer is followed when the step runs, so the node need not exist while the
    // table is being built.
    return [node](F& f) { SetShown(f.*node, true); };
}
Effect Show(Button button) {
    // A button that is not set has no node to ask for, so nullptr is handed on in its place.
    return [button](F& f) { SetShown(f.*button ? &(f.*button)->node() : nullptr, true); };
}
Effect Hide(Node node) {
    return [node](F& f) { SetShown(f.*node, false); };
}
Effect Clickable(Button button) {
    return [button](F& f) {
        // Belongs after DisableButtons in a row, as in 5 and 92, so that this one button ends up
        // as the exception.
        if (f.*button) (f.*button)->interactable = true;
    };
}
// The panel with a portrait and a line of dialogue.
Effect Panel(int portrait, std::string key) {
    // The portrait indexes friendSprite directly, so a new row needs a number that has a sprite;
    // the rows use values between 0 and 43.
    return [portrait, key](F& f) {
        SetShown(f.friendGroup, true);
        if (f.friendImage) f.friendImage->sprite = f.friendSprite[static_cast<size_t>(portrait)];
        f.SayLine(key, false);
    };
}
// The first line begins with the name the player gave: "Name"? ...
Effect NamedPanel(int portrait, std::string key) {
    return [portrait, key](F& f) {
        // Panel shows the group, sets the portrait and says the plain line. The same key is then
        // said again with true, which asks for the name in front, and that call comes last so that
        // the named version is the one that stays.
        Panel(portrait, key)(f);
        f.SayLine(key, true);
    };
}
Effect Speaker(std::string name) {
    return [name](F& f) {
        if (f.friendName_) f.friendName_->text = name;
    };
}
Effect SpeakerKey(std::string key) {
    return [key](F& f) {
        // Translated at each run and not once with the table, because the table outlives a change
        // of language. Speaker, by contrast, writes its text unchanged, which suits names such as
        // Morgana.
        if (f.friendName_) f.friendName_->text = Translate(f, key);
    };
}
Effect Clear() {
    return [](F& f) {
        // Takes away every listener of the skip button, so within a row it must stand before the
        // row's own Skip steps or it would remove them too. A row without it adds to whatever
        // earlier rows left, and one click then runs the old listeners as well; the guards of rows
        // 91 and 95 allow for that.
        if (f.skipButton) f.skipButton->onClick.RemoveAllListeners();
    };
}
Effect On(Button button, Effect effect) {
    return [button, effect](F& f) {
        // The listener keeps its own copy of the effect but only a reference to the Friend, who
        // must therefore live as long as the button can be clicked. Each run of the step adds one
        // more listener: a row entered twice without a removal in between answers a click twice. A
        // button that is not set is passed over.
        if (engine::Button* b = f.*button) b->onClick.AddListener([&f, effect] { effect(f); });
    };
}
Effect Skip(Effect effect) { return On(&F::skipButton, std::move(effect)); }
Effect Filter() { return Show(&F::whiteFilter); }
Effect StopEffects() {
    return [](F&) {
        if (SoundManager::audioSource) SoundManager::audioSource->Stop();
    };
}
Effect Close() {
    return [](F& f) {
        StopEffects()(f);
        SetShown(f.friendGroup, false);
    };
}
Effect Music() {
    return [](F&) {
        // Starts the theme only when the source is silent, so rows 0 to 7 can each list Music
        // without starting it over. Other music that is already playing is left alone.
        if (MusicManager::audioSource && !MusicManager::audioSource->isPlaying()) MusicManager::PlaySound("tutorialTheme");
    };
}
Effect Page(int page) {
    // Pages count from 0, so Page(1) is the second one. SetPage wraps a number outside the list to
    // the other end instead of refusing it.
    return [page](F& f) { f.upgradePage.SetPage(page); };
}
Effect Grant(double sanity) {
    // Adds the sum on every run and remembers nothing, so the row has to prevent a second payment.
    // Row 59 does it with a flag that it sets itself and that its guard reads; the hints go
    // through GrantOnce.
    return [sanity](F& f) { f.data->coins = f.data->coins + HugeNumber(sanity); };
}
// A gift paid once a game however often its line comes back: a settings key remembers it, as the
// records keep no field for it.
Effect GrantOnce(std::string paidKey, double sanity) {
    return [paidKey, sanity](F& f) {
        auto& settings = f.scene().Get<engine::Settings>();
        // Any value but 0 counts as paid. With TheEyeGiftPaid the first run adds 10000 and stores
        // 1, and each later run returns here, even after a new launch with the upgrade still not
        // bought. Two gifts must not share a key, or the second would never be paid.
        if (settings.GetInt(paidKey) != 0) return;
        Grant(sanity)(f);
        settings.SetInt(paidKey, 1);
        // Saved at once, so that the mark does not depend on some later save of the settings.
        settings.Save();
    };
}
Effect Tabs(std::string id) {
    // These ids belong to the game's own tabs, such as "main", "upgrade" or "under". The ids for
    // HubTabs, "boss" and "monsterWorld", belong to the underworld's separate set, so the two
    // steps are not interchangeable.
    return [id](F& f) { f.game->ChangeTabs(id); };
}
Effect HubTabs(std::string id) {
    return [id](F& f) { f.game->underworld->ChangeTabs(id); };
}
Effect ClosePopup() {
    return [](F& f) { f.game->achievements->ClosePopup(); };
}
Effect FriendFight() {
    // Row 72 runs this from the skip click that ends the talk; in row 73 it is a plain step, so
    // entering that state is enough.
    return [](F& f) { f.fight->ReturnButton("friend"); };
}
Effect ZeroNightCoins() {
    return [](F& f) { f.data->nightCoins = HugeNumber(0); };
}
Effect BraveryWait() {
    // BraveryCooldown is called when the step runs, which in row 95 is the click on the button, so
    // each click gets a fresh sequence.
    return [](F& f) { f.StartSequence(f.BraveryCooldown()); };
}
Effect ReplayTween(std::string id) {
    return [id](F& f) {
        f.scene().tweens().Restart(id);
        f.scene().tweens().Play(id);
    };
}
Effect EmptyText() {
    return [](F& f) { f.dialogue.clear(); };
}
// The boss button keeps its listeners; they act only while the boss tutorial's chain is open.
Effect OnBossButton(Effect effect) {
    // Row 92 raises bossButtonTutorial and row 8 lowers it. The flag is read at the click, so once
    // the Friend is at rest the listeners left on the button do nothing. Row 92 adds two of them,
    // one for the step to 93 and one for the boss tab, and each makes the check for itself.
    return On(&F::bossFightBtn, [effect](F& f) {
        if (f.bossButtonTutorial) effect(f);
    });
}

Condition StateIs(int state) {
    return [state](const F& f) { return f.data->tutorialProgress == state; };
}
Condition FirstTapsDone() {
    // Both parts are needed: the sum alone would stay true for the rest of the game. Row 3 asks on
    // entry, so a player who comes back to it with 12 already collected goes straight on to 4.
    // Grant raises coins and not coinsCollected, so a gift does not count here.
    return [](const F& f) { return f.data->coinsCollected >= HugeNumber(10) && f.data->tutorialProgress == kFirstTaps; };
}
Condition UnderworldHidden() {
    // Lets row 97 change to the underworld tab only when its canvas is not already on screen.
    return [](const F& f) { return !Shown(f.game->scene().Get<ScreenTable>().Canvas("under")); };
}

// Row shapes.
State Row(std::vector<Effect> steps) { return {{}, {}, std::move(steps)}; }
// The fields are filled by position, ignoredWhen, then idleWhen, then the steps. Both guards have
// the same type, so swapping them would compile and silently turn "do nothing" into "go to rest".
// A blank {} is an empty function and means that there is no such guard.
State Ignored(Condition when, std::vector<Effect> steps) { return {std::move(when), {}, std::move(steps)}; }
// Used for first visits that are links of a chain. From the second upgrade page it runs 21, 60,
// 61, 14, 9, 10, 19, 20, 11, 12, 13 and then 8. When a screen such as the one of 14 has been
// explained before, the chain ends there at rest and does not repeat the lesson.
State IdleWhen(Condition when, std::vector<Effect> steps) { return {{}, std::move(when), std::move(steps)}; }

// A line after a Dreadling's defeat: the flash, its name, its words.
State Defeat(Effect speaker, int portrait, const char* key, int next) {
    // The braces run the steps from left to right in the row, and the speaker is an Effect so that
    // a caller can choose between a fixed name and a translated one.
    return Row({Open(), Filter(), std::move(speaker), Panel(portrait, key), Skip(To(next))});
}
// A line of the Friend's that ends the talk.
State Line(int portrait, const char* key, int next) { return Row({Open(), Panel(portrait, key), Skip(To(next))}); }
// The warning when a Dreadling becomes available; the flag keeps it to once a save.
State Warning(bool PlayerData::*flag, int portrait, const char* key) {
    // The flag is raised as the line opens and not on the skip click, so leaving without a click
    // still counts as warned.
    return Row({Open(), Set(flag), Panel(portrait, key), Skip(To(kIdle))});
}
// An upgrade hint: the Friend turns the list to the upgrade and gives sanity to buy it, the
// first time only.
State Hint(int PlayerData::*level, bool F::*shownThisLaunch, const char* key, int page, double gift,
           const char* giftPaidKey, int next) {
    // Nothing happens once the upgrade has a level or its highlight has been shown. The flags read
    // against their names: theEyeIsFirstTime is true after the highlight, because row 77 sets it,
    // not this one. With level 0 and the flag down, row 76 turns to page 4, pays 10000 and leads
    // by the skip button to 77.
    return Ignored(Either(IsNot(level, 0), IsSet(shownThisLaunch)),
                   {Open(), Clear(), Panel(10, key), Page(page), GrantOnce(giftPaidKey, gift), Skip(To(next))});
}
// Waits for a click on the upgrade itself, not on the skip button. The row does not take its block
// away again: for the Eye the way goes on to 78 and then to 8, where HideHighlights runs.
State HintHighlight(bool F::*shownThisLaunch, Node block, Button button, int next) {
    return Row({Hide(&F::friendGroup), Hide(&F::diaryBlock), Assign(shownThisLaunch, true), Show(block),
                On(button, To(next))});
}
// After an arena boss's first win.
State ArenaWin(int SaveSystem::*win, int portrait, const char* key, Effect speaker, int next = kIdle) {
    // The steps do not set the win field, they only read it through the guard, so the state must
    // be entered while the field is not yet 1 or the line is lost. Boss 9 gives ArenaBossWin(9) =
    // 109, the one row that passes a next state of its own, 110.
    return Ignored(Is(win, 1), {Open(), Panel(portrait, key), std::move(speaker), Skip(To(next))});
}

const std::map<int, State>& Table() {
    // Built on the first call and kept until the program ends. The rows hold only recipes and no
    // Friend, so one table serves any instance. If a number is entered twice, std::map keeps the
    // first row and drops the other without a word. Rows name each other by number, so moving one
    // means changing each To that leads to it.
    static const std::map<int, State> table = {
        {0, Row({StopEffects(), Hide(&F::friendGroup), Hide(&F::upgradeArrow), EmptyText(), Music()})},
        // The guided tutorial.
        {1, Row({Open(), NamedPanel(4, "friendText01"), Music(), Skip(To(2))})},
        {2, Row({Open(), Panel(10, "friendText02"), Music(), Skip(To(3))})},
        {3, Row({Close(), Run(&F::EnableButtons), Show(&F::blockBackHeader), Show(&F::blockTabs), Show(&F::tapHereObj),
                 When(FirstTapsDone(), To(kAfterFirstTaps)), Music()})},
        {4, Row({Open(), Panel(3, "friendText03"), Music(), When(StateIs(kAfterFirstTaps), Skip(To(5)))})},
        {5, Row({Close(), Show(&F::blockTabs), Show(&F::sceneBlock), Show(&F::upgradeArrow), Run(&F::DisableButtons),
                 Clickable(&F::upgradesBtn), Music()})},
        {6, Row({StopEffects(), Run(&F::EnableButtons), Hide(&F::blockTabs), Hide(&F::sceneBlock), Hide(&F::upgradeArrow),
                 Show(&F::batUpgradeBlock), Music(), On(&F::batUppgradeButton, To(7))})},
        {7, Row({Tabs("main"), Open(), Set(&PlayerData::tutorial_upgradeCheck), Panel(10, "friendText04"), Music(),
                 Skip(To(59))})},
        // At rest nothing of the guided steps stays over a screen, whatever a long chain showed on its way.
        {8, Row({When(IsNot(&PlayerData::minigameCoins, 0), Assign(&PlayerData::minigameCoins, 1)), Close(),
                 Run(&F::EnableButtons), Run(&F::HideHighlights), EmptyText(), Assign(&F::bossButtonTutorial, false)})},
        // First visits of the screens, and the upgrade pages' chain through them.
        {9, IdleWhen(IsSet(&PlayerData::tutorial_skillTreeCheck2), {Open(), Panel(10, "friendText05"), Clear(), Skip(To(10))})},
        {10, Row({Open(), Panel(4, "friendText06"), Set(&PlayerData::tutorial_skillTreeCheck),
                  Set(&PlayerData::tutorial_skillTreeCheck2), Skip(To(19)), Skip(Tabs("bravery"))})},
        {11, IdleWhen(IsSet(&PlayerData::tutorial_awakeningCheck2), {Open(), Panel(5, "friendText07"), Clear(), Skip(To(12))})},
        {12, Line(6, "friendText08", 13)},
        // The lessons are over as soon as their last words show: a player who leaves them by the
        // back button or by quitting keeps the night's run at the next launch.
        {13, Row({Open(), Panel(5, "friendText09"), Set(&PlayerData::tutorial_awakeningCheck),
                  Set(&PlayerData::tutorial_awakeningCheck2), Set(&PlayerData::tutorialFinished), Skip(To(kIdle)),
                  Skip(Show(&F::header))})},
        {14, IdleWhen(IsSet(&PlayerData::tutorial_monsterShopCheck2),
                      {Open(), Panel(10, "friendText10"), Clear(), Set(&PlayerData::tutorial_monsterShopCheck),
                       Set(&PlayerData::tutorial_monsterShopCheck2), Skip(To(9)), Skip(Tabs("prime"))})},
        {15, Row({Open(), Panel(11, "friendText11"), Set(&PlayerData::tutorial_underworldCheck), Clear(), Skip(To(kIdle))})},
        {16, Row({Open(), Panel(3, "friendText12"), Set(&PlayerData::tutorial_achievCheck), Clear(), Skip(To(kIdle))})},
        {17, Line(1, "friendText13", 18)},
        {18, Row({Open(), Panel(0, "friendText14"), Set(&PlayerData::tutorial_bossScreenCheck), Clear(), Skip(To(kIdle))})},
        {19, IdleWhen(IsSet(&PlayerData::tutorial_braveryCheck2), {Open(), Panel(10, "friendText15"), Clear(), Skip(To(20))})},
        {20, Row({Open(), Panel(3, "friendText16"), Set(&PlayerData::tutorial_braveryCheck),
                  Set(&PlayerData::tutorial_braveryCheck2), Skip(To(11)), Skip(Tabs("awakening"))})},
        {21, Row({Open(), Panel(10, "friendText17"), Set(&PlayerData::tutorial_upgrade02Check), Skip(To(60))})},
        {22, Row({Open(), Panel(4, "friendText18"), Set(&PlayerData::tutorial_upgrade03Check), Skip(To(kIdle))})},
        // The diary's introduction, which nothing enters.
        {23, Line(8, "friendText19", 24)},
        {24, Line(9, "friendText20", 25)},
        {25, Row({Open(), Hide(&F::friendGroup), Show(&F::diaryBlock), On(&F::diaryChangeModeButton, To(26))})},
        {26, Row({Set(&PlayerData::tutorial_diaryCheck), To(kIdle)})},
        // The Dark World's line comes without an opening: no voice, no skip lock.
        {27, Row({Panel(4, "friendText21"), Set(&PlayerData::tutorial_darkWorldCheck), Skip(To(kIdle))})},
        // The Dreadlings: warnings when one becomes available, lines after each defeat.
        {28, Defeat(SpeakerKey("speakerLongfingers"), 15, "friendText22", 29)},
        {29, Line(14, "friendText23", kIdle)},
        {30, Warning(&PlayerData::tutorial_longfingersCheck, 4, "friendText24")},
        {31, Warning(&PlayerData::tutorial_scarecrowCheck, 1, "friendText25")},
        {32, Defeat(SpeakerKey("scarecrow"), 16, "friendText26", 33)},
        {33, Line(4, "friendText27", 34)},
        {34, Line(9, "friendText28", kIdle)},
        {35, Warning(&PlayerData::tutorial_morganaCheck, 8, "friendText29")},
        {36, Defeat(Speaker("Morgana"), 17, "friendText30", 37)},
        {37, Line(14, "friendText31", kIdle)},
        {38, Warning(&PlayerData::tutorial_draculaCheck, 1, "friendText32")},
        {39, Defeat(SpeakerKey("dracula"), 18, "friendText33", 40)},
        {40, Line(14, "friendText34", kIdle)},
        {41, Warning(&PlayerData::tutorial_edwardCheck, 8, "friendText35")},
        {42, Defeat(Speaker("Edward Woods"), 19, "friendText36", 43)},
        {43, Line(13, "friendText37", kIdle)},
        {44, Warning(&PlayerData::tutorial_fateCheck, 5, "friendText38")},
        {45, Defeat(SpeakerKey("fate"), 20, "friendText39", 46)},
        {46, Line(6, "friendText40", kIdle)},
        {47, Warning(&PlayerData::tutorial_sabrinaCheck, 3, "friendText41")},
        {48, Defeat(Speaker("Sabrina"), 21, "friendText42", 49)},
        {49, Line(1, "friendText43", kIdle)},
        {50, Warning(&PlayerData::tutorial_meowCheck, 3, "friendText44")},
        {51, Defeat(SpeakerKey("meow"), 22, "friendText45", 52)},
        {52, Line(13, "friendText46", kIdle)},
        {53, Warning(&PlayerData::tutorial_hydraCheck, 12, "friendText47")},
        {54, Defeat(SpeakerKey("hydra"), 23, "friendText48", 55)},
        {55, Line(2, "friendText49", kIdle)},
        {56, Warning(&PlayerData::tutorial_hellknightCheck, 7, "friendText50")},
        {57, Defeat(SpeakerKey("speakerHellknight"), 24, "friendText51", 58)},
        {58, Line(4, "friendText52", kIdle)},
        // Back on the upgrade list with a gift; opening it puts the Friend to rest at once.
        {59, Ignored(IsSet(&PlayerData::tutorial_upgrade04Check),
                     {Tabs("upgrade"), Page(1), Grant(25), Set(&PlayerData::tutorial_upgrade04Check)})},
        {60, Row({Show(&F::dreamEaterUpgradeBlock), On(&F::dreamEaterBtn, To(61))})},
        {61, Row({Open(), Clear(), Panel(3, "friendText53"), Skip(To(14)), Skip(Tabs("monster"))})},
        {62, Row({Open(), Filter(), SpeakerKey("silence"), Clear(), Panel(25, "friendText54"), Skip(To(63))})},
        {63, Row({Open(), Clear(), Panel(7, "friendText55"), Skip(To(kIdle))})},
        // The long talk after Reflex, which opens the final fight.
        {64, Row({Open(), Filter(), Clear(), SpeakerKey("reflex"), Panel(26, "friendText56"), Skip(To(65)),
                  Skip(ClosePopup())})},
        {65, Row({Open(), Clear(), Panel(32, "friendText57"), Skip(To(66))})},
        {66, Row({Open(), SpeakerKey("boy"), Clear(), Panel(27, "friendText58"), Skip(To(67))})},
        {67, Row({Open(), Clear(), Panel(33, "friendText59"), Skip(To(68))})},
        {68, Row({Open(), SpeakerKey("boy"), Clear(), Panel(27, "friendText60"), Skip(To(69))})},
        {69, Row({Open(), Clear(), Panel(30, "friendText61"), Skip(To(70))})},
        {70, Row({Open(), Clear(), Panel(29, "friendText62"), Skip(To(71))})},
        {71, Row({Open(), Clear(), Panel(28, "friendText63"), Skip(To(72))})},
        {72, Row({Open(), SpeakerKey("boy"), Clear(), Panel(27, "friendText64"), ReplayTween("finalFight"),
                  Skip(Set(&PlayerData::dialogueFinished)), Skip(To(kIdle)), Skip(ZeroNightCoins()), Skip(FriendFight())})},
        {73, Row({FriendFight(), ZeroNightCoins(), Set(&PlayerData::dialogueFinished), Clear()})},
        {74, Row({Open(), SpeakerKey("boy"), Clear(), Panel(27, "friendText65"), Skip(To(kIdle))})},
        {75, Row({Open(), Clear(), Panel(10, "friendText66"), Set(&PlayerData::tutorial_braveryIsReadyCheck),
                  Skip(To(kIdle))})},
        // Upgrade hints with gifts, each with its highlighted upgrade.
        {76, Hint(&PlayerData::clickBoost1Level, &F::theEyeIsFirstTime, "friendText67", 4, 10000, "TheEyeGiftPaid",
                  77)},
        {77, HintHighlight(&F::theEyeIsFirstTime, &F::theEyeUpgradeBlock, &F::theEyeBtn, 78)},
        {78, Row({Open(), Clear(), Panel(3, "friendText68"), Skip(To(kIdle))})},
        {79, Hint(&PlayerData::bloodPotion1Level, &F::theReaperIsFirstTime, "friendText69", 5, 100000, "ReaperGiftPaid",
                  80)},
        {80, HintHighlight(&F::theReaperIsFirstTime, &F::reaperUpgradeBlock, &F::reaperBtn, 81)},
        {81, Row({Open(), Clear(), Panel(3, "friendText70"), Skip(To(kIdle))})},
        {82, Hint(&PlayerData::monsterPenetration1Level, &F::luciferIsFirstTime, "friendText71", 3, 20000,
                  "LuciferGiftPaid", 83)},
        {83, HintHighlight(&F::luciferIsFirstTime, &F::luciferUpgradeBlock, &F::luciferBtn, 84)},
        {84, Row({Open(), Clear(), Panel(3, "friendText72"), Skip(To(kIdle))})},
        {85, Hint(&PlayerData::criticalChanceLevel, &F::sleepwalkerIsFirstTime, "friendText73", 7, 20000,
                  "SleepwalkerGiftPaid", 86)},
        {86, HintHighlight(&F::sleepwalkerIsFirstTime, &F::sleepwalkerUpgradeBlock, &F::sleepwalkerBtn, 87)},
        {87, Row({Open(), Clear(), Panel(3, "friendText74"), Skip(To(kIdle))})},
        // The underworld's tutorial: the way to the Monster World.
        {88, Ignored(IsNot(&PlayerData::minigameCoins, 0),
                     {Open(), Clear(), Panel(3, "friendText75"), Skip(Tabs("under")), Skip(To(89))})},
        {89, Ignored(IsNot(&PlayerData::minigameCoins, 0),
                     {Hide(&F::friendGroup), Show(&F::underTutorialTab), Hide(&F::underContentOriginal),
                      Show(&F::underContentTutorial), On(&F::underButton, HubTabs("monsterWorld")),
                      On(&F::underButton, Show(&F::underContentOriginal)), On(&F::underButton, Hide(&F::underTutorialTab)),
                      On(&F::underButton, Assign(&PlayerData::minigameCoins, 1)), On(&F::underButton, To(kIdle))})},
        // The boss tutorial, then the bravery tutorial.
        {90, Ignored(IsNot(&F::bossTutorial, 0),
                     {Open(), Panel(5, "friendText76"), Skip(To(91)), Skip(Assign(&F::bossTutorial, 1))})},
        // A veil of the lessons shows only in its own step: the skip list leads through 91 and 95
        // again on every later click, once the lesson has gone past them.
        {91, Ignored(IsNot(&PlayerData::questDamage, 2.0),
                     {Show(&F::bossTutorialHeader), Show(&F::bossTutorialBlock), Show(&F::blockBackHeader),
                      On(&F::bossTutorialBtn, To(92))})},
        {92, Ignored(IsNot(&PlayerData::questDamage, 2.0),
                     {Run(&F::DisableButtons), Hide(&F::bossTutorialHeader), Hide(&F::bossTutorialBlock),
                      Hide(&F::blockBackHeader), Show(&F::bossTutorialBlock2), Clickable(&F::bossFightBtn),
                      Assign(&F::bossButtonTutorial, true), OnBossButton(To(93)), OnBossButton(HubTabs("boss"))})},
        {93, Ignored(Is(&PlayerData::questDamage, 3.0), {Open(), Run(&F::EnableButtons), Panel(7, "friendText77"),
                                                         Assign(&PlayerData::questDamage, 3.0), Skip(To(94))})},
        {94, Ignored(IsNot(&F::braveryTutorialProgress, 0),
                     {Open(), Panel(11, "friendText78"), Skip(To(95)), Skip(Assign(&F::braveryTutorialProgress, 1)),
                      Skip(Tabs("bravery"))})},
        {95, Ignored(IsSet(&F::braveryLessonDone),
                     {Hide(&F::friendGroup), Show(&F::blockBackHeader), Show(&F::braveryTutorial),
                      On(&F::getBraveryPointsBtn, BraveryWait())})},
        {96, Row({Open(), Hide(&F::braveryTutorial), Panel(4, "friendText79"),
                  Set(&F::braveryLessonDone), Skip(To(kIdle))})},
        // The arena's introduction, by the boy, once the Friend is dead.
        {97, Ignored(IsSet(&SaveSystem::tutorialArena01),
                     {Open(), Clear(), When(UnderworldHidden(), Tabs("under")), SpeakerKey("boy"),
                      Panel(27, "friendText80"), Skip(To(98))})},
        {98, Row({Hide(&F::friendGroup), Show(&F::underworldShadow), Show(&F::underworldArenaBtn),
                  On(&F::underworldArenaBtn, To(99)), On(&F::underworldArenaBtn, Set(&SaveSystem::tutorialArena01))})},
        {99, Row({Open(), Clear(), Set(&SaveSystem::tutorialArena01), Run(&F::EnableAnotherWorld), SpeakerKey("boy"),
                  Panel(27, "friendText81"), Skip(To(kIdle)), Skip(Show(&F::header)), Skip(Show(&F::backHeader))})},
        // The first win against each arena boss.
        {100, ArenaWin(&SaveSystem::achievSaci, 34, "friendText82", Speaker("Saci"))},
        {101, ArenaWin(&SaveSystem::achievBagHead, 35, "friendText83", SpeakerKey("bagHead"))},
        {102, ArenaWin(&SaveSystem::achievRuler, 36, "friendText84", SpeakerKey("ruler"))},
        {103, ArenaWin(&SaveSystem::achievKushisake, 37, "friendText85", Speaker("Kuchisake-onna"))},
        {104, ArenaWin(&SaveSystem::achievDoctor, 38, "friendText86", SpeakerKey("doctorPlague"))},
        {105, ArenaWin(&SaveSystem::achievAlchemist, 39, "friendText87", SpeakerKey("Alchemist"))},
        {106, ArenaWin(&SaveSystem::achievOni, 40, "friendText88", Speaker("Oni"))},
        {107, ArenaWin(&SaveSystem::achievDrekavac, 41, "friendText89", Speaker("Drekavac"))},
        {108, ArenaWin(&SaveSystem::achievKraken, 42, "friendText90", Speaker("Kraken"))},
        {109, ArenaWin(&SaveSystem::achievMule, 43, "friendText91", SpeakerKey("headlessMule"), 110)},
        {110, Row({Open(), Panel(27, "friendText92"), SpeakerKey("boy"), Skip(To(kIdle))})},
    };
    return table;
}

}  // namespace

// The pointer leads into the static table: it stays valid for the rest of the run and the caller
// must not delete it.
const State* Find(int state) {
    const auto& table = Table();
    const auto it = table.find(state);
    // The table holds 0 to 110 without a gap, so 111 or a negative number from a save ends up as
    // nullptr, which the caller has to check before using the row.
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace tutorial
