#pragma once
// The terms of use a new player accepts before playing (accepting starts a new game), the
// title screen's settings, policy and credits panels, the language switch and the way to the
// store page.
#include <string>

#include "engine/audio.hpp"
#include "engine/widgets.hpp"

class PlayerData;

class SettingsManager : public engine::Component {
public:
    // The language chosen last, kept in the settings store across launches.
    static constexpr const char* kLanguageKey = "Language";

    PlayerData* data = nullptr;
    engine::Node* termsTab = nullptr;
    engine::Node* polityTab = nullptr;       // the policy panel in the game's settings
    engine::Node* polityTabStart = nullptr;  // the policy panel on the title screen
    bool tabIsOpen = false;
    bool tabIsOpenStart = false;
    engine::Node* settingsTabStartMenu = nullptr;
    engine::Node* creditsTab = nullptr;
    // The two volume controls and the two mixers whose "vol" they drive.
    engine::Slider* sfxSlider = nullptr;
    engine::Slider* musicSlider = nullptr;
    engine::AudioMixer* sfxMixer = nullptr;
    engine::AudioMixer* musicMixer = nullptr;

    void Awake() override;
    // Runs after the driver has loaded the records: restores the language and the volumes.
    void Start() override;
    void Update() override { Terms(); }

    void Terms();
    void OpenSettingsStartMenu();
    void CloseSettingsStartMenu();
    void PolityTab();
    void PolityTabStart();
    // The policy panels' own way back: closed, so the next press of their toggle opens them.
    void ClosePolityTab();
    void ClosePolityTabStart();
    void OpenCredits();
    void CloseCredits();
    void RateUs();
    void AcepptPolity();
    // Switches the texts to that language and remembers it; other names change nothing.
    void ChangeLanguage(const std::string& language);
};
