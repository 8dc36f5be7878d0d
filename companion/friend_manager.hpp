#pragma once
// The Friend's panel and the tutorial state machine behind it. The state is one number,
// PlayerData::tutorialProgress; each state (companion/tutorial_table.cpp) shows a line of
// dialogue or highlights one control, and adds the click listeners that lead on. Other code
// moves the machine with ChangeTutorialProgress; a state entered inside another runs to its end
// before the outer one goes on.
//
// Lifetime: nothing here is saved. The listeners the states add and the launch flags below are
// gone at the next launch, where the stored state is shown again.
#include <array>
#include <string>

#include "companion/upgrade_pages.hpp"
#include "engine/scene.hpp"
#include "engine/widgets.hpp"

class PlayerData;
class SaveSystem;
class IdleGame;
class BossFightManager;

class FriendManager : public engine::Component {
public:
    static constexpr int kPortraits = 44;

    // Wired in the scene.
    PlayerData* data = nullptr;
    SaveSystem* gameData = nullptr;
    IdleGame* game = nullptr;
    UpgradePages upgradePage;
    BossFightManager* fight = nullptr;

    // The panel.
    engine::Node* friendGroup = nullptr;
    engine::Image* friendImage = nullptr;
    std::array<std::string, kPortraits> friendSprite{};
    engine::Label* friendName_ = nullptr;  // the speaker
    engine::Label* dialogueText = nullptr;
    std::string dialogue;                  // what dialogueText shows, written each frame
    // Puts the line of that key in dialogue, after the Friend's name when named; the line is
    // said again in the new language when the language changes.
    void SayLine(const std::string& key, bool named);
    engine::Button* skipButton = nullptr;

    // Hints and blockers of the guided steps.
    engine::Node* tapHereObj = nullptr;
    engine::Node* blockBackHeader = nullptr;
    engine::Node* blockTabs = nullptr;
    engine::Node* sceneBlock = nullptr;
    engine::Node* upgradeArrow = nullptr;
    engine::Node* batUpgradeBlock = nullptr;
    engine::Node* dreamEaterUpgradeBlock = nullptr;
    engine::Node* diaryBlock = nullptr;
    engine::Node* theEyeUpgradeBlock = nullptr;
    engine::Node* reaperUpgradeBlock = nullptr;
    engine::Node* luciferUpgradeBlock = nullptr;
    engine::Node* sleepwalkerUpgradeBlock = nullptr;
    // The highlighted controls: each lives inside its block, so it can be pressed only while shown.
    engine::Button* batUppgradeButton = nullptr;
    engine::Button* diaryChangeModeButton = nullptr;
    engine::Button* dreamEaterBtn = nullptr;
    engine::Button* theEyeBtn = nullptr;
    engine::Button* reaperBtn = nullptr;
    engine::Button* luciferBtn = nullptr;
    engine::Button* sleepwalkerBtn = nullptr;
    // The screen buttons the guided steps lock and free.
    engine::Button* homeBtn = nullptr;
    engine::Button* upgradesBtn = nullptr;
    engine::Button* diaryBtn = nullptr;
    engine::Button* bossFightBtn = nullptr;
    engine::Button* braveryBtn = nullptr;

    int rand = 0;  // the voice clip drawn last
    // Launch flags: an upgrade hint has been highlighted this launch.
    bool theEyeIsFirstTime = false;
    bool theReaperIsFirstTime = false;
    bool luciferIsFirstTime = false;
    bool sleepwalkerIsFirstTime = false;

    engine::Node* endGameGroup = nullptr;
    engine::Node* whiteFilter = nullptr;  // the flash behind a Dreadling's words
    // The underworld's tutorial.
    engine::Node* underTutorialTab = nullptr;
    engine::Node* underContentOriginal = nullptr;
    engine::Node* underContentTutorial = nullptr;
    engine::Button* underButton = nullptr;
    // The boss and bravery tutorials.
    engine::Node* bossTutorialHeader = nullptr;
    engine::Node* bossTutorialBlock = nullptr;
    engine::Node* bossTutorialBlock2 = nullptr;
    engine::Button* bossTutorialBtn = nullptr;
    engine::Node* braveryTutorial = nullptr;
    engine::Button* getBraveryPointsBtn = nullptr;
    int braveryTutorialProgress = 0;  // launch state: the bravery tutorial has begun
    int bossTutorial = 0;             // launch state: the boss tutorial has begun
    bool braveryLessonDone = false;   // launch state: its last line has come, so its veil never shows again
    // The arena's introduction.
    engine::Node* underworldShadow = nullptr;
    engine::Button* underworldArenaBtn = nullptr;
    engine::Node* header = nullptr;
    engine::Node* backHeader = nullptr;
    engine::Node* mainScreen = nullptr;

    // A returning player finds the stored state as it was left: its line shows again, or the
    // Friend rests when the state has nothing left to show.
    void Start() override;
    void Update() override;

    // Moves the machine to a state and carries it out; outside 0 to 110 only the number is kept.
    void ChangeTutorialProgress(int index);
    // Carries out the stored state.
    void TutorialManager();
    // The panel is open: a line is being said, which another step must not cut short.
    bool Speaking() const { return Shown(friendGroup); }

    // The opening step of every line of dialogue.
    void OpenTab();
    // Every hint, blocker and highlight of the guided steps hidden (the opening step and the rest).
    void HideHighlights();
    void EnableButtons();
    void DisableButtons();
    void EnableAnotherWorld();
    void FriendVoiceManager();

    // Step sequences.
    engine::Sequence ButtonCooldown();
    engine::Sequence BraveryCooldown();
    engine::Sequence EndGame();

    // The boss button's tutorial listeners act only while the boss tutorial's chain is open: a
    // later press of the button must not move the Friend off its rest.
    bool bossButtonTutorial = false;

private:
    void RefreshSkipButton();
    int skipLocks_ = 0;  // openings of the last second; the skip button waits for all of them
    std::string lineKey_, lineLanguage_;
    bool lineNamed_ = false;
};
