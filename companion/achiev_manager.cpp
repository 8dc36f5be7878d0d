/*
 * Watches the player's progress, marks achievements as earned and runs the book that shows them.
 * Update passes the current facts to the achievement table; a row that newly holds sets its flag
 * in the player data, raises the popup and unlocks its icon. The flags are the lasting record,
 * while the icons and the achievs array only mirror them. The book's buttons call the opening,
 * paging and chapter methods, which share isLeft to know which side is in view.
 */
#include "companion/achiev_manager.hpp"

#include "bosses/boss_fight_manager.hpp"
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/sound_manager.hpp"
#include "core/start_menu_manager.hpp"
#include "core/screen_table.hpp"
#include "engine/localization.hpp"
#include "engine/tween.hpp"

namespace {

constexpr int kFirstChapterOnOtherSide = 7;  // the tabs of chapters 8 to 12 stand on the book's other side

void Replay(engine::Tweens& tweens, const char* id) {
    tweens.Restart(id);
    tweens.Play(id);
}

bool InRange(int index, int count) {
    return index >= 0 && index < count;
}

}  // namespace

// Brings the tweens to their start and clears the mirror of the flags; Manager fills it again from
// the player data.
void AchievManager::Start() {
    TextData();
    auto& tweens = scene().tweens();
    tweens.Restart("achievPopup");
    tweens.Restart("achievName");
    tweens.Restart("openBook");
    achievs.fill(0);
}

// Does nothing on the title and name entry screens. After that the rows are checked while the
// canvas named under is hidden, and the locks are refreshed while the detail page is open.
void AchievManager::Update() {
    if (data->startScreen == StartMenuManager::kTitleScreen ||
        data->startScreen == StartMenuManager::kNameEntry)
        return;
    // The texts follow a change of language in the settings.
    if (scene().Get<engine::Localization>().LanguageName() != language_) TextData();
    if (!Shown(game->scene().Get<ScreenTable>().Canvas("under"))) Achievements();
    if (Shown(achievGroup)) Manager();
}

void AchievManager::Achievements() {
    const AchievFacts facts{*data, game->TotalCoinsPerSecond(), game->timeClicking, game->clickTimes};
    const auto& table = AchievementTable();
    for (int i = 0; i < kAchievCount; ++i) {
        const Achievement& row = table[static_cast<std::size_t>(i)];
        // A row with a gate is passed over for as long as that field is true, even if its flag is
        // already set.
        if (row.gateAlive && data->*row.gateAlive) continue;
        int& flag = data->*row.flag;
        // A flag of 1 skips the test, so an achievement once earned stays earned if the facts
        // later fall below its mark. Its icon is unlocked again on each pass, which also restores
        // the icons after a load.
        if (flag != 1 && !row.holds(facts)) continue;
        if (flag == 0) {
            // The flag first, so the popup's save holds it.
            flag = 1;
            AchievPopup(i);
        }
        EnableQuest(i);
    }
}

bool AchievManager::FinalFightShown() const {
    return fight && Shown(fight->fights[static_cast<std::size_t>(Boss::Friend)].group);
}

// In the final fight it returns before any sound, popup or save. The caller has already set the
// flag, so the popup is not made up for later. If several are earned in one pass, the band shows
// the last of them.
void AchievManager::AchievPopup(int index) {
    if (!InRange(index, kAchievCount) || FinalFightShown()) return;
    const auto at = static_cast<std::size_t>(index);
    SoundManager::PlaySound("achiev");
    SetShown(popupGroup, true);
    SetShown(popupObj, true);
    if (achievPopupImage) achievPopupImage->sprite = icon[at];
    if (popupText)
        popupText->text =
            scene().Get<engine::Localization>().Text("newAchiev") + "\n \"" + headName[at] + "\".";
    auto& tweens = scene().tweens();
    // Starts the band over if an earlier one is still on screen, so the new text gets its full
    // time.
    tweens.Rewind("achievPopup");
    tweens.Play("achievPopup");
    data->Save();
}

void AchievManager::EnableQuest(int index) {
    if (!InRange(index, kAchievCount)) return;
    const auto at = static_cast<std::size_t>(index);
    SetShown(achievIcons[at], true);
    SetShown(unlockIcons[at], false);
}

// The reverse of EnableQuest: locks the icons whose flag is 0, after copying the flags afresh.
void AchievManager::Manager() {
    ArrayManager();
    for (std::size_t i = 0; i < achievs.size(); ++i) {
        if (achievs[i] != 0) continue;
        SetShown(achievIcons[i], false);
        SetShown(unlockIcons[i], true);
    }
}

void AchievManager::ArrayManager() {
    const auto& table = AchievementTable();
    for (std::size_t i = 0; i < table.size(); ++i) achievs[i] = data->*table[i].flag;
}

void AchievManager::TextData() {
    const auto& tr = scene().Get<engine::Localization>();
    language_ = tr.LanguageName();
    const auto& table = AchievementTable();
    for (int i = 0; i < kAchievCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const Achievement& row = table[at];
        achievString[at] = tr.Text(AchievTextKey(i));
        std::string title = row.fixedTitle ? std::string(row.title) : tr.Text(row.title);
        // A few titles are names other screens use inside sentences, where they start in lower case.
        if (!title.empty() && title[0] >= 'a' && title[0] <= 'z')
            title[0] = static_cast<char>(title[0] - 'a' + 'A');
        headName[at] = std::move(title);
    }
}

void AchievManager::OpenCloseBook() {
    auto& tweens = scene().tweens();
    if (book->activeSelf()) {
        SoundManager::PlaySound("closePaper");
        book->SetActive(false);
        SetShown(flyingBook, true);
        tweens.SmoothRewind("openBook");
    } else {
        SoundManager::PlaySound("paper");
        book->SetActive(true);
        SetShown(flyingBook, false);
        Replay(tweens, "openBook");
    }
}

// A tap during a turn is ignored.
void AchievManager::ChangeBookSide() {
    if (!canChangeSide_) return;
    const bool wasLeft = isLeft;
    isLeft = !isLeft;
    auto& tweens = scene().tweens();
    if (wasLeft) {
        Replay(tweens, "otherPage");
        StartSequence(canChangeSide());
    } else {
        StartSequence(canChangeSide());
        tweens.SmoothRewind("achievName");
        tweens.SmoothRewind("otherPage");
        SoundManager::PlaySound("woosh");
    }
}

engine::Sequence AchievManager::canChangeSide() {
    canChangeSide_ = false;
    // Slightly longer than the 0.45 second slide of the pages.
    co_await engine::WaitSeconds{0.5f};
    canChangeSide_ = true;
}

void AchievManager::OpenTab(int index) {
    if (!InRange(index, kAchievCount)) return;
    const auto at = static_cast<std::size_t>(index);
    SoundManager::PlaySound("clickUI");
    SetShown(achievGroup, true);
    if (achievText) achievText->text = achievString[at];
    if (nameText) nameText->text = headName[at];
    if (whiteIconObj)
        if (auto* image = whiteIconObj->GetComponent<engine::Image>()) image->sprite = icon[at];
    // The detail page is on the other side, so an icon tapped on the first side turns the page as
    // well.
    if (isLeft) ChangeBookSide();
    Replay(scene().tweens(), "achievName");
}

void AchievManager::CloseTab() {
    SetShown(achievGroup, false);
    scene().tweens().Restart("achievName");
}

void AchievManager::ChangeChapter(int index) {
    if (!InRange(index, kAchievChapters)) return;
    for (engine::Node* page : chapters) SetShown(page, false);
    SetShown(chapters[static_cast<std::size_t>(index)], true);
    SoundManager::PlaySound("clickUI");
    // Indices 7 to 11 come from the tabs on the other side, but their pages are on the first, so
    // the pages slide back.
    if (index >= kFirstChapterOnOtherSide) {
        auto& tweens = scene().tweens();
        tweens.SmoothRewind("achievName");
        tweens.SmoothRewind("otherPage");
        isLeft = true;
    }
}

void AchievManager::ClosePopup() {
    SoundManager::PlaySound("clickUI");
    SetShown(popupGroup, false);
    SetShown(popupObj, false);
    scene().tweens().Rewind("achievPopup");
}
