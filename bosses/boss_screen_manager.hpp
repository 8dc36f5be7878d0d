#pragma once
// The boss selection screen: one entry per boss, shown while the boss is alive and the one two
// places before it is dead, pressable once the lifetime sanity reaches its mark and the boss
// just before it is dead. An entry opens the boss's splash art, whose fight button enters the
// fight. The first time a boss wakes, the Friend introduces it. The boost tab is free.
#include <array>
#include <functional>
#include <string>

#include "bosses/boss_roster.hpp"
#include "engine/scene.hpp"

class BossFightManager;
class SaveSystem;
namespace ui {
class LocalizedText;
}
namespace engine {
class Button;
}

class BossScreenManager : public engine::Component {
public:
    PlayerData* data = nullptr;
    SaveSystem* gameData = nullptr;
    BossFightManager* bossFight = nullptr;  // the splash arts' fight buttons enter through ReturnButton
    engine::Node* bossScreen = nullptr;  // the screen; its entries follow the record while it is shown
    std::array<engine::Node*, kBossCount> entries{};     // in roster order; each carries a button
    std::array<engine::Node*, kBossCount> splashArts{};  // in roster order
    std::array<engine::Node*, kBossCount> marks{};       // the roster strip: beaten, awake or asleep
    engine::Node* percentTab = nullptr;
    engine::Node* adTab_NoAds = nullptr;  // the boost tab
    engine::Node* emptyText = nullptr;    // shown while no entry is
    engine::Node* defautBg = nullptr;     // the default background
    engine::Node* postItTab = nullptr;    // the note tab
    engine::Node* arenaTab = nullptr;     // the arena entry, once the Friend is dead
    std::string hexValue = "#1F1F1F";     // the open splash art's header colour
    // The Friend's lessons here, registered by the companion's builder: each frame a boss's
    // entry is open to be pressed, and as a boss's splash art is asked for (true: a lesson that
    // must come first was given instead, and the art stays shut).
    std::function<void(const BossRow& boss)> whileEntryOpen;
    std::function<bool(const BossRow& boss)> lessonBeforeSplashArt;

    // The lifetime sanity that unlocks a boss's entry: the marks from the Witch to Meow were
    // always compared as 32-bit floats, so the Witch wakes at 99,999,997,952, not 1e11.
    static double Threshold(const BossRow& boss);

    void Start() override { IconsManager(); }
    void Update() override;
    void IconsManager();
    void BossManager();

    void OpenSplashArt(const std::string& boss);
    void CloseSplashArt();
    void ChangeHeaderColor();
    void GetBoost();
    void CloseAdTab();
    void DisableIcons();

private:
    bool Alive(int k) const { return data->*kBosses[static_cast<size_t>(k)].alive; }
    void Marks();
    // The parts of a boss's mark and entry that Marks sets every frame, looked up by name once
    // for the mark and entry they were found in.
    struct MarkParts {
        const engine::Node* mark = nullptr;
        const engine::Node* entry = nullptr;
        engine::Node *beaten = nullptr, *awake = nullptr, *asleep = nullptr, *veil = nullptr;
        engine::Button* button = nullptr;
        ui::LocalizedText* veilText = nullptr;
    };
    const MarkParts& PartsOf(const BossRow& boss);
    std::array<MarkParts, kBossCount> markParts_{};
};
