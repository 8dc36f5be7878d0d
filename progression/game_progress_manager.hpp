#pragma once
// The main screen's story so far: the game level (1 to 22, one step per boss of the chain), the
// progress bar towards the next boss with its text, one boss figure per level, and the twelve
// chapters whose ten props appear one by one as lifetime sanity grows.
//
// Only the chapter counters are saved (in the player record). The level lives here: 1 after
// every launch and every awakening, and it climbs back one step a frame as the record allows.
// What is shown is scene state, recomputed each frame for the current chapter and level.
#include <array>
#include <vector>

#include "engine/math.hpp"
#include "engine/scene.hpp"
#include "engine/widgets.hpp"
#include "progression/boss_chain.hpp"

class PlayerData;
class SaveSystem;

class GameProgressManager : public engine::Component {
public:
    // Wired in the scene.
    PlayerData* data = nullptr;
    SaveSystem* gameData = nullptr;
    engine::Node* friendHelpGroup = nullptr;  // the Friend's book of tips: the progress pauses while it is shown
    engine::Gradient gradient;  // colours the bar and its text by the bar's fill
    engine::Image* progressBar = nullptr;
    engine::Label* progressText = nullptr;
    engine::Slider* gameProgressBar = nullptr;
    std::array<std::vector<engine::Node*>, kChapterCount> chapterScenes{};  // ten props each
    std::vector<engine::Node*> bosses;  // the 22 figures: entry L - 1 stands for level L
    engine::Node* firstBossFigure = nullptr;  // the chain's first boss, shown while it lives

    int gameLevel = 1;

    void Start() override;
    void Update() override;

    void ProgressControl();
    // Chapter index 0 to 11.
    void ChapterControl(int chapter);
    void DisableBosses();
    void DisableObjects();

private:
    bool Alive(int chainIndex) const;
    void ShowOnlyBoss(int index);
};
