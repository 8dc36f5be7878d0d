#pragma once
// Tells the player, on the main screen and once, about each save file the game could not use
// at this launch: kept aside as damaged (the game began anew without it), copied aside as partly
// damaged (the game goes on from what it read), or left unread where it lies (nothing is saved
// over it). The files come from the data folder's notes; the message
// waits while the title or the naming covers the main screen, and a button dismisses it.
#include <cstddef>
#include <string>
#include <vector>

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

    void Update() override;
    void DismissFileNotice();

    // The message for these files; folder is where the data folder lies on disk.
    static std::string Message(const engine::Localization& texts, const std::vector<engine::FileTrouble>& troubles,
                               const std::string& folder);

private:
    std::size_t told_ = 0;  // notes already shown
};
