#pragma once
// The 108 achievements: tested every frame of play, each earned once with a popup and a save,
// and kept in a book of twelve chapter pages with a detail page on its other side. The flags
// live in the main record; what is here starts afresh with every launch.
#include <array>
#include <string>

#include "companion/achiev_table.hpp"
#include "engine/scene.hpp"
#include "engine/sequence.hpp"
#include "engine/widgets.hpp"

class IdleGame;
class PlayerData;
class BossFightManager;

class AchievManager : public engine::Component {
public:
    // Wired in the scene.
    IdleGame* game = nullptr;
    PlayerData* data = nullptr;
    BossFightManager* fight = nullptr;  // its Friend's fight shows the final battle

    // The book.
    engine::Node* achievGroup = nullptr;                    // the detail page of one achievement
    std::array<engine::Node*, kAchievCount> achievIcons{};  // the unlocked icons
    std::array<engine::Node*, kAchievCount> unlockIcons{};  // their lock overlays
    engine::Label* achievText = nullptr;                    // the detail page's description
    engine::Label* nameText = nullptr;                      // the detail page's title
    engine::Node* whiteIconObj = nullptr;                   // the detail page's picture
    std::array<std::string, kAchievCount> icon{};           // the picture of each achievement
    engine::Node* book = nullptr;
    engine::Node* flyingBook = nullptr;  // the closed book
    std::array<engine::Node*, kAchievChapters> chapters{};

    // The popup.
    engine::Node* popupGroup = nullptr;
    engine::Node* popupObj = nullptr;
    engine::Image* achievPopupImage = nullptr;
    engine::Label* popupText = nullptr;

    // Launch state.
    std::array<std::string, kAchievCount> achievString{};  // descriptions in the current language
    std::array<std::string, kAchievCount> headName{};      // titles in the current language
    std::array<int, kAchievCount> achievs{};               // the flags, copied while the detail page shows
    bool isLeft = true;                                    // the chapter side of the book is in front
    bool canChangeSide_ = true;                            // false for half a second after each page turn

    void Start() override;
    void Update() override;

    // The 108 tests of one frame.
    void Achievements();
    void AchievPopup(int index);
    void EnableQuest(int index);
    // The book's locks follow the flags.
    void Manager();
    void ArrayManager();
    void TextData();

    // The book's buttons.
    void OpenCloseBook();
    void ChangeBookSide();
    void OpenTab(int index);
    void CloseTab();
    void ChangeChapter(int index);
    void ClosePopup();

    // The page-turn lock.
    engine::Sequence canChangeSide();

private:
    bool FinalFightShown() const;
    std::string language_;  // the language the texts were read in
};
