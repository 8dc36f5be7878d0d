#include "core/start_menu_manager.hpp"

#include "core/player_data.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/random.hpp"

void StartMenuManager::Start() {
    SplashArtManager();
    data->startScreen = kTitleScreen;
}

void StartMenuManager::Update() {
    const int state = data->startScreen;
    if (state != kTitleScreen && state != kNameEntry && mainmenuTheme) mainmenuTheme->Stop();
    SetShown(tutorialGroup, state == kTitleScreen);
    SetShown(startGroup, state == kNameEntry);
    SetShown(gameGroup, state != kTitleScreen && state != kNameEntry);
    // The hint in the empty field follows the language.
    if (state == kNameEntry && friendName)
        friendName->placeholder = scene().Get<engine::Localization>().Text("namePlaceholder");
}

void StartMenuManager::SplashArtManager() {
    for (engine::Node* art : splashArt) SetShown(art, false);
    const int r = scene().Get<engine::Random>().Range(0, static_cast<int>(splashArt.size()));
    SetShown(splashArt[static_cast<size_t>(r)], true);
}

void StartMenuManager::Play() {
    SoundManager::PlaySound("clickUI");
    if (!data->termsAndPolityIsAgreed) return;
    if (data->startScreen == kTitleScreen && !data->friendName.empty()) {
        data->startScreen = kGameScreen;
        beginTutorial();
    } else if (data->startScreen == kTitleScreen) {
        data->startScreen = kNameEntry;
        if (friendName) friendName->focused = true;  // the name can be typed at once
    }
    data->Save();
}

// The name is kept as typed (the field holds it to kNameLimit); it is escaped only where shown.
void StartMenuManager::StartGame() {
    SoundManager::PlaySound("clickUI");
    if (!friendName || friendName->text.empty()) {
        SetShown(nameNeeded, true);
        return;
    }
    SetShown(nameNeeded, false);
    SetShown(startGroup, false);
    SetShown(gameGroup, true);
    data->friendName = friendName->text;
    data->startScreen = kGameScreen;
    beginTutorial();
}

std::string FriendNameForDisplay(const std::string& typed) {
    size_t end = 0;
    for (int count = 0; end < typed.size() && count < StartMenuManager::kNameLimit; ++count) {
        ++end;  // past the lead byte, then past its continuation bytes
        while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80) ++end;
    }
    return engine::EscapeRichText(typed.substr(0, end));
}
