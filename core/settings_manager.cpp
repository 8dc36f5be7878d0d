/*
 * Runs the terms, settings, policy and credits panels, applies the saved language and volumes, and
 * resets the record when the terms are accepted. Volumes and the agreement live in the player
 * record, while the language lives in the settings store. The record must be set before Awake,
 * which already reads it. Each frame the terms panel is shown or hidden from the agreement flag
 * alone.
 */
#include "core/settings_manager.hpp"

#include "core/boss_lists.hpp"
#include "core/player_data.hpp"
#include "core/sound_manager.hpp"
#include "core/store_page.hpp"
#include "engine/audio.hpp"
#include "engine/localization.hpp"
#include "engine/settings.hpp"
#include "engine/tween.hpp"

namespace {
// Pointers to the record's card arrays, so that accepting the terms can clear them in one loop.
constexpr BoolArray PlayerData::*kMonsterCards[] = {&PlayerData::monsterUpgrades, &PlayerData::monsterUpgrades02,
                                                    &PlayerData::monsterUpgrades03, &PlayerData::monsterUpgrades04,
                                                    &PlayerData::monsterUpgrades05};
constexpr size_t kCardsPerLevel = 14;
}  // namespace

// The saved language comes first: every Start builds its texts in the language it finds.
void SettingsManager::Awake() {
    const std::string saved = scene().Get<engine::Settings>().GetString(kLanguageKey);
    // With nothing saved, the current language stays.
    if (!saved.empty()) scene().Get<engine::Localization>().SetLanguage(saved);
    Terms();
}

void SettingsManager::Start() {
    tabIsOpenStart = true;
    tabIsOpen = true;
    // Set without notifying, so the sliders' callbacks stay quiet; the mixers therefore get their
    // levels directly below.
    if (sfxSlider) sfxSlider->SetValueWithoutNotify(data->sfxVol);
    if (musicSlider) musicSlider->SetValueWithoutNotify(data->musicVol);
    if (sfxSlider && sfxMixer) sfxMixer->SetFloat("vol", sfxSlider->value());
    if (musicSlider && musicMixer) musicMixer->SetFloat("vol", musicSlider->value());
}

void SettingsManager::Terms() { SetShown(termsTab, !data->termsAndPolityIsAgreed); }

void SettingsManager::OpenSettingsStartMenu() {
    SoundManager::PlaySound("clickUI");
    SetShown(settingsTabStartMenu, true);
    scene().tweens().Restart("openSettings");
    scene().tweens().Play("openSettings");
}

void SettingsManager::CloseSettingsStartMenu() {
    SoundManager::PlaySound("close");
    SetShown(settingsTabStartMenu, false);
    scene().tweens().Restart("openSettings");
}

// Presses alternate: the first after start-up shows the panel.
void SettingsManager::PolityTab() {
    // The flag holds what the next press does: true shows the panel and turns false, so the second
    // press hides it.
    SetShown(polityTab, tabIsOpen);
    tabIsOpen = !tabIsOpen;
}

void SettingsManager::PolityTabStart() {
    SetShown(polityTabStart, tabIsOpenStart);
    tabIsOpenStart = !tabIsOpenStart;
}

void SettingsManager::ClosePolityTab() {
    SoundManager::PlaySound("close");
    SetShown(polityTab, false);
    // Set rather than flipped, because closing this way bypasses the toggle; left false, the next
    // press would hide a hidden panel.
    tabIsOpen = true;
}

void SettingsManager::ClosePolityTabStart() {
    SoundManager::PlaySound("close");
    SetShown(polityTabStart, false);
    tabIsOpenStart = true;
}

void SettingsManager::OpenCredits() {
    SoundManager::PlaySound("clickUI");
    scene().tweens().Restart("playCredits");
    scene().tweens().Play("playCredits");
    SetShown(creditsTab, true);
}

void SettingsManager::CloseCredits() {
    SoundManager::PlaySound("close");
    SetShown(creditsTab, false);
}

void SettingsManager::RateUs() {
    SoundManager::PlaySound("clickUI");
    OpenStorePage(scene());
}

// Accepting the terms starts a new game; the next Play or autosave writes it.
void SettingsManager::AcepptPolity() {
    SoundManager::PlaySound("clickUI");
    // Reset comes first, so that it cannot overwrite the starting values set below.
    data->Reset();
    // A new game begins with every Dreadling alive and no story chapter told.
    const BossLists& bosses = scene().Get<BossLists>();
    for (bool PlayerData::*alive : bosses.alive) data->*alive = true;
    // Sets size as well as content: each array ends with exactly 14 false entries.
    for (BoolArray PlayerData::*cards : kMonsterCards) (data->*cards).assign(kCardsPerLevel, false);
    for (bool PlayerData::*story : bosses.story) data->*story = false;
    data->souls = HugeNumber(1);
    data->termsAndPolityIsAgreed = true;
}

void SettingsManager::ChangeLanguage(const std::string& language) {
    SoundManager::PlaySound("clickUI");
    // A refused language returns before the store is touched, so the last accepted one stays
    // saved.
    if (!scene().Get<engine::Localization>().SetLanguage(language)) return;
    auto& settings = scene().Get<engine::Settings>();
    settings.SetString(kLanguageKey, language);
    settings.Save();
}
