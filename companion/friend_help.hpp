#pragma once
// The Friend's book of tips: it slides in over the main screen, opens on its list of tips, one
// tip at a time, and closes back to the room with the opponent of the moment standing in it.
// While it is shown the room keeps no boss figure or chapter prop, and the progress pauses.
//
// Lifetime: nothing here is saved; the book is closed at every launch.
#include <optional>
#include <vector>

#include "engine/scene.hpp"
#include "engine/widgets.hpp"

class PlayerData;
class SaveSystem;
class GameProgressManager;

class FriendHelp : public engine::Component {
public:
    // Wired in the scene.
    PlayerData* data = nullptr;
    GameProgressManager* progress = nullptr;
    SaveSystem* gameData = nullptr;
    engine::Node* friendHelpGroup = nullptr;  // shown while the help panel is open
    engine::Node* darkFilter = nullptr;
    engine::Label* title = nullptr;
    engine::Node* mainTab = nullptr;
    std::vector<engine::Node*> tabs;
    engine::Node* upgradeTab = nullptr;

    void MoveFriend();
    // The Friend's name and the word for tips, in the order the language puts them.
    void TitleLanguageManager();
    // Opens tip index; an index with no tab does nothing.
    void ChangeIndex(int index);
    void ArrowTap();
    // From a tip back to the list; from the list out of the book.
    void CloseFriend();

    // The opponent of the moment, as an index into the progress's figures: Longfingers while
    // he lives, else the first of the chain alive after one dead; none once all are dead.
    std::optional<int> CurrentOpponent() const;

private:
    void HideTabs();
};
