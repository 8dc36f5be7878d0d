#pragma once
// Tells the player, on the main screen and once, about each save file the game could not use
// at this launch: kept aside as damaged (the game began anew without it), copied aside as partly
// damaged (the game goes on from what it read), or left unread where it lies (nothing is saved
// over it). The files come from the data folder's notes; the message
// waits while the title or the naming covers the main screen, and a button dismisses it.
// The same card tells of saves that fail (once for each kind of failure, from the data folder's
// write health) and, after such news was shown, that saving works again; while it shows save
// news, later save news changes it in place.
#include <cstddef>
#include <string>
#include <vector>

#include "core/ui_kit.hpp"
#include "engine/files.hpp"
#include "engine/localization.hpp"
#include "engine/scene.hpp"
#include "engine/widgets.hpp"

class FileNotice : public engine::Component {
public:
    // Wired in the scene.
    engine::Node* mainScreen = nullptr;                // shown only while this is shown
    std::vector<engine::Node*> coveringScreens;        // ... and none of these
    engine::Node* fileNotice = nullptr;
    engine::Label* fileNoticeText = nullptr;
    ui::LocalizedText* fileNoticeTitle = nullptr;

    void Update() override;
    void DismissFileNotice();

    // The message for these files; folder is where the data folder lies on disk.
    static std::string Message(const engine::Localization& texts, const std::vector<engine::FileTrouble>& troubles,
                               const std::string& folder);
    // The line for one failed write.
    static std::string FailureLine(const engine::Localization& texts, const engine::WriteNews& failure);

private:
    // Takes the write health's news into the card's save lines; true when the card has news to show.
    bool GatherSaveNews();
    void Show(const std::string& titleKey, const std::string& text);

    std::size_t told_ = 0;  // notes already shown
    std::vector<engine::WriteNews> saveNews_;  // taken from the write health, not yet on the card
    std::vector<std::string> failureLines_;    // failures on the card (or waiting for it)
    bool worksAgain_ = false;                  // "saving works again" waits for the card
    bool failureShown_ = false;                // a failure since saving last worked was on the card
    bool showingSave_ = false;                 // the card shows save news
};
