#include "worlds/underworld_manager.hpp"

#include "core/idle_game.hpp"
#include "core/notation.hpp"
#include "core/player_data.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/math.hpp"

namespace {

void SetText(engine::Label* label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

// The hub's ways, each to the screen id it opens.
struct Way {
    const char* id;
    const char* screen;
};
constexpr Way kWays[] = {
    {"limbo", "main"}, {"darkWorld", "darkWorld"}, {"monsterWorld", "monsterWorld"}, {"arena", "arena"}};

}  // namespace

void UnderworldManager::Update() {
    if (!Shown(underworldGroup)) return;
    const auto& notation = scene().Get<Notation>();
    const auto& loc = scene().Get<engine::Localization>();
    SetText(limboCoinsText, notation.Format(data->coins, "F2") + " " + loc.Text("sanity"));
    SetText(darkWorldCoinsText, notation.Format(data->darkSanity, "F2") + " " + loc.Text("darkSanity"));
    SetText(monsterWorldCoinsText, notation.Format(data->fear, "F2") + " " + loc.Text("fear"));
    SetText(limbo_to_darkText, notation.Format(limboToDarkBoost(), "F2") + "x\n" + loc.Text("sanityS"));
    SetText(limbo_to_monsterText,
            notation.Format(limboToMonsterBoost(), "F2") + "x\n" + loc.Text("damageInDreadlings"));
    const HugeNumber collected = data->coinsCollected;
    if (darkWorldBtn) darkWorldBtn->interactable = collected >= HugeNumber(kDarkWorldGate);
    if (monsterWorldBtn) monsterWorldBtn->interactable = collected >= HugeNumber(kMonsterWorldGate);
    WriteProgress();
}

// One threshold per world: the sanity that opens it is the sanity the countdown ends at. The
// last countdown still shows its 0.00 at the gate itself; past it every door is open.
void UnderworldManager::WriteProgress() {
    const auto& notation = scene().Get<Notation>();
    const auto& loc = scene().Get<engine::Localization>();
    const HugeNumber collected = data->coinsCollected;
    const bool allOpen = collected > HugeNumber(kMonsterWorldGate);
    if (allOpen) {
        SetText(sanityToDarkWorld, loc.Text("underworldText2"));
    } else {
        const bool toDark = collected < HugeNumber(kDarkWorldGate);
        const double gate = toDark ? kDarkWorldGate : kMonsterWorldGate;
        SetText(sanityToDarkWorld, notation.Format(HugeNumber(gate) - collected, "F2") + " " +
                                       loc.Text("underworldText") + " " +
                                       loc.Text(toDark ? "darkWorld" : "monstersWorld"));
        if (progressSlider) progressSlider->maxValue = static_cast<float>(gate);
    }
    if (!progressSlider) return;
    if (allOpen) {
        progressSlider->maxValue = 1;
        progressSlider->SetValueWithoutNotify(1);
        return;
    }
    const float dt = scene().time.deltaTime;
    progressSlider->SetValueWithoutNotify(engine::SmoothDamp(progressSlider->value(), collected.ToFloat(),
                                                             currentVelocity, 10 * dt, dt));
}

void UnderworldManager::ChangeTabs(const std::string& id) {
    DisableAll();
    for (const Way& way : kWays) {
        if (id != way.id) continue;
        SoundManager::PlaySound("worldTransition");
        if (game) game->ChangeTabs(way.screen);
    }
}

// Closes the hub and its worlds only, so a screen the driver opened stays: the boss lesson
// leaves the boss screen open behind the Friend's next line. A way to a world then opens it
// through the driver, which closes the rest.
void UnderworldManager::DisableAll() {
    CountUp(data->screenChangeAmount);
    for (engine::Node* n : {darkWorld, monsterWorld, underworldGroup, arena}) SetShown(n, false);
    if (!game) return;
    SetShown(game->sceneObjs, false);
    if (game->buttonsText) game->buttonsText->text.assign(1, '+');
}
