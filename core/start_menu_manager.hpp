#pragma once
// The way into the game: the title screen with a random splash picture, the naming of the
// Friend at the first start, and the switch between title, naming and game that follows
// PlayerData.startScreen (0 title, 1 naming, anything else the game).
#include <array>
#include <functional>

#include "engine/audio.hpp"
#include "engine/widgets.hpp"

class PlayerData;

class StartMenuManager : public engine::Component {
public:
    static constexpr int kTitleScreen = 0;
    static constexpr int kNameEntry = 1;
    static constexpr int kGameScreen = 2;
    // The longest name the Friend may be given, in characters.
    static constexpr int kNameLimit = 16;

    PlayerData* data = nullptr;
    std::function<void()> beginTutorial;  // the Friend's first lesson, or the one under way
    engine::Node* tutorialGroup = nullptr;  // the title
    engine::Node* startGroup = nullptr;     // the naming
    engine::Node* gameGroup = nullptr;      // the game
    engine::InputField* friendName = nullptr;
    engine::Node* nameNeeded = nullptr;  // says why an empty name is not taken
    engine::AudioSource* mainmenuTheme = nullptr;
    std::array<engine::Node*, 3> splashArt{};

    // Runs before the driver loads the records: a returning player's saved state then wins,
    // so the title and the naming show only until the game has begun.
    void Start() override;
    void Update() override;

    void SplashArtManager();
    void Play();       // the title's play button
    void StartGame();  // the naming's confirm button (and the end of typing the name)
};

// The Friend's name as a label shows it: markup escaped, so it reads exactly as it was typed,
// and no longer than a name may be typed (a save file may hold anything).
std::string FriendNameForDisplay(const std::string& typed);
