// Screen switching: one screen at a time, opened by id after every screen has been closed. The
// screens and what each does as it opens and closes are rows of the screen table.
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/screen_table.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/tween.hpp"

namespace {
const char* const kTransitionTweens[] = {"backgroundTransition", "pageTransition", "catTransition", "textTransition"};
}  // namespace

void IdleGame::ChangeTabs(const std::string& id) {
    SoundManager::PlaySound("clickUI");
    ScreenRow* row = scene().Get<ScreenTable>().Find(id);
    if (!row) return;  // an id that names no screen only clicks
    if (Shown(row->canvas)) return;
    DisableAll();
    OpenScreen(*row);
}

void IdleGame::OpenScreen(const ScreenRow& row) {
    SetShown(row.canvas, true);
    if (row.header.header) SetShown(header, *row.header.header);
    if (row.header.backHeader) SetShown(backHeader, *row.header.backHeader);
    if (!row.title.empty()) TransitionSet(row.title);
    if (row.scaleIn) ScaleIn(row.canvas);
    for (const auto& hook : row.onOpen) hook();
}

void IdleGame::DisableAll() {
    CountUp(data->screenChangeAmount);
    scene().Get<ScreenTable>().CloseAll();
    SetShown(tabDebug, false);
    if (buttonsText) buttonsText->text = "+";
    SetShown(transitionBG, false);
    SetShown(transitionPage, false);
    for (const char* id : kTransitionTweens) scene().tweens().Rewind(id);
}

void IdleGame::ButtonsTab() {
    isOpen = !isOpen;
    if (!isOpen) {
        SetShown(tabDebug, false);
        if (buttonsText) buttonsText->text = "+";
        DisableAll();
        SetShown(MainScreen(), true);
        SetShown(sceneObjs, true);
    } else {
        DisableAll();
        SetShown(tabDebug, true);
        if (buttonsText) buttonsText->text = "-";
    }
}

void IdleGame::GoToSettings() { SetShown(settings, true); }
void IdleGame::GoBackFromSettings() { SetShown(settings, false); }

void IdleGame::PlayTransitionTweens() {
    for (const char* id : kTransitionTweens) scene().tweens().Play(id);
}

// The transition page over a newly opened screen, with the screen's title.
void IdleGame::TransitionSet(const std::string& titleKey) {
    PlayTransitionTweens();
    SetShown(transitionBG, true);
    SetShown(transitionPage, true);
    Title(titleKey);
}

void IdleGame::Title(const std::string& key) {
    if (transitionText) transitionText->text = Tr(key);
}

void IdleGame::ScaleIn(engine::Node* canvas) {
    if (canvas) scene().tweens().ScaleFromTo(*canvas, {1.5f, 1.5f, 1.5f}, {1, 1, 1}, 0.3f, engine::Ease::OutQuad);
}
