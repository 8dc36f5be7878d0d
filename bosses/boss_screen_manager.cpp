/*
 * Keeps the boss selection screen in step with the player's record and answers its buttons. While
 * the screen is shown, each frame settles which entries can be pressed, then which are visible,
 * and last sets the strip and the veils from those two results. Opening a splash art puts the
 * boost tab away and closing it brings the tab back, while the header colour follows whichever art
 * is showing.
 */
#include "bosses/boss_screen_manager.hpp"

#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "core/sound_manager.hpp"
#include "core/ui_kit.hpp"
#include "engine/tween.hpp"
#include "engine/widgets.hpp"

namespace {

constexpr size_t kEntryCount = kBossCount - 1;  // the Friend's entry follows Reflex's death alone
constexpr const char* kSealed = "bossSealed";
constexpr const char* kBeaten = "bossBeaten";

void SetPressable(engine::Node* entry, bool on) {
    if (auto* button = entry ? entry->GetComponent<engine::Button>() : nullptr) button->interactable = on;
}

// The header colour while a splash art is open; the first four have their own.
constexpr std::array<const char*, 4> kHeaderColors = {"#491717", "#355F76", "#482A6F", "#000000"};
constexpr const char* kHeaderDefault = "#1F1F1F";

}  // namespace

double BossScreenManager::Threshold(const BossRow& boss) {
    // Near 1e11 neighbouring floats lie 8,192 apart, so the round trip lands on the nearest one,
    // 2,048 below the exact mark.
    return boss.quirks.unlockInSinglePrecision ? static_cast<double>(static_cast<float>(boss.unlockAt)) : boss.unlockAt;
}

void BossScreenManager::Update() {
    if (!Shown(bossScreen)) return;
    // Must run before IconsManager: it can show an entry that the rule there hides again, and
    // Marks reads the pressable state set here.
    BossManager();
    IconsManager();
}

void BossScreenManager::IconsManager() {
    for (size_t k = 0; k < kEntryCount; ++k) {
        const int i = static_cast<int>(k);
        // With everyone alive, only entries 0 and 1 of these show; once boss 0 falls, entry 0 goes
        // and entry 2 joins entry 1.
        SetShown(entries[k], Alive(i) && (i < 2 || !Alive(i - 2)));
    }
    SetShown(entries[kEntryCount], !Alive(static_cast<int>(kEntryCount) - 1));  // the boss before it has fallen
    bool any = false;
    for (engine::Node* entry : entries) any = any || Shown(entry);
    SetShown(emptyText, !any);
    Marks();
}

void BossScreenManager::BossManager() {
    const HugeNumber& sanity = data->coinsCollected;
    for (size_t k = 0; k < kEntryCount; ++k) {
        const BossRow& boss = kBosses[k];
        const int i = static_cast<int>(k);
        const bool reached = sanity >= HugeNumber(Threshold(boss));
        const bool previousAlive = i > 0 && Alive(i - 1);
        // A beaten boss whose predecessor is dead too meets neither branch, so its button keeps
        // its last state; IconsManager then hides the entry.
        if (reached && Alive(i) && !previousAlive) {
            if (whileEntryOpen) whileEntryOpen(boss);
            SetShown(entries[k], true);
            SetPressable(entries[k], true);
        } else if (previousAlive || !reached) {
            SetPressable(entries[k], false);
        }
    }
}

// The strip over the entries names every boss with how it stands: beaten, awake or asleep.
const BossScreenManager::MarkParts& BossScreenManager::PartsOf(const BossRow& boss) {
    const size_t i = static_cast<size_t>(boss.index());
    MarkParts& parts = markParts_[i];
    engine::Node* mark = marks[i];
    engine::Node* entry = entries[i];
    // The lookup holds while both nodes stay the same; a replaced mark or entry brings a fresh
    // search.
    if (parts.mark == mark && parts.entry == entry) return parts;
    // Assigning the whole struct also clears the other pointers, so no part of the former nodes
    // lingers.
    parts = {.mark = mark, .entry = entry};
    if (mark) {
        parts.beaten = mark->Find("beaten");
        parts.awake = mark->Find("awake");
        parts.asleep = mark->Find("asleep");
    }
    if (entry) {
        parts.button = entry->GetComponent<engine::Button>();
        parts.veil = entry->Find("sealed");
    }
    if (engine::Node* line = parts.veil ? parts.veil->Find("text") : nullptr) parts.veilText = line->GetComponent<ui::LocalizedText>();
    return parts;
}

void BossScreenManager::Marks() {
    for (const BossRow& boss : kBosses) {
        const MarkParts& parts = PartsOf(boss);
        if (!parts.mark) continue;
        const bool beaten = !(data->*boss.alive);
        // Visibility is tested as well, because a hidden entry's button can still be interactable.
        const bool awake = !beaten && Shown(parts.entry) && parts.button && parts.button->interactable;
        SetShown(parts.beaten, beaten);
        SetShown(parts.awake, awake);
        SetShown(parts.asleep, !beaten && !awake);
        // A card not to be fought is veiled: it is not ready yet, or, the Friend's kept after its
        // defeat, it is beaten.
        SetShown(parts.veil, !awake);
        // This runs every frame, so the key is set only when it changes.
        if (ui::LocalizedText* text = parts.veilText; text && text->key != (beaten ? kBeaten : kSealed))
            text->SetKey(beaten ? kBeaten : kSealed);
    }
}

void BossScreenManager::OpenSplashArt(const std::string& boss) {
    SoundManager::PlaySound("next");
    SetShown(percentTab, false);
    SetShown(adTab_NoAds, false);
    if (const BossRow* row = FindBoss(boss)) {
        // When a lesson is given, the sound has played and both tabs are already hidden, but the
        // header colour stays as it was.
        if (lessonBeforeSplashArt && lessonBeforeSplashArt(*row)) return;
        if (engine::Node* art = splashArts[static_cast<size_t>(row->index())]) {
            SetShown(art, true);
            art->SetAsLastSibling();  // over whatever the screen's other builders added
            art->localScale = {1.5f, 1.5f, 1.5f};
            scene().tweens().ScaleTo(*art, {1, 1, 1}, 0.3f, engine::Ease::OutQuad);
        }
    }
    // Reads which art is visible, so it must follow the SetShown above. An unknown key opens
    // nothing and still gets here.
    ChangeHeaderColor();
}

void BossScreenManager::CloseSplashArt() {
    SetShown(percentTab, false);
    SetShown(adTab_NoAds, true);
    for (engine::Node* art : splashArts) SetShown(art, false);
    hexValue = kHeaderDefault;
}

void BossScreenManager::ChangeHeaderColor() {
    hexValue = kHeaderDefault;
    for (size_t k = 0; k < kHeaderColors.size(); ++k)
        if (Shown(splashArts[k])) {
            hexValue = kHeaderColors[k];
            break;
        }
}

void BossScreenManager::GetBoost() {
    gameData->isDreadlingDamageAd = true;
    SetShown(adTab_NoAds, false);
}

void BossScreenManager::CloseAdTab() { SetShown(adTab_NoAds, false); }

// Entry 0 is left as it is. While the screen is shown, the next Update decides every entry's
// visibility afresh.
void BossScreenManager::DisableIcons() {
    for (size_t k = 1; k < entries.size(); ++k) SetShown(entries[k], false);
}
