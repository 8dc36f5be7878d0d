// The random boosts, every frame: ending the running boost after 10 s, the 12-second pause
// between boost objects, making the object a lucky tap asked for, and starting the boost of a
// caught one. All times are game time.
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/random_boost_click.hpp"

namespace {
// The boost kinds in the order of `randomNumber`: luck (tap × 100), bomb (tap × 5), diamond
// (per second × 100), grape (tap × 10), poison (per second × 5).
constexpr bool PlayerData::*kBoostFlags[] = {&PlayerData::randBoostLuck, &PlayerData::randomBoostBomb,
                                             &PlayerData::randomBoostDiamond, &PlayerData::randomBoostGrape,
                                             &PlayerData::randomBoostPoison};
constexpr float kBoostDuration = 10;
constexpr float kPauseBetweenObjects = 12;

bool AnyBoostRuns(const PlayerData& d) {
    for (bool PlayerData::*flag : kBoostFlags)
        if (d.*flag) return true;
    return false;
}
}  // namespace

void IdleGame::RandomBoostsBool() {
    for (bool PlayerData::*flag : kBoostFlags) data->*flag = false;
    data->boostCooldown = 0;
}

void IdleGame::RandomBoostManager() {
    const float dt = scene().time.deltaTime;
    PlayerData& d = *data;
    if (d.boostCooldown >= kBoostDuration)
        RandomBoostsBool();
    else
        RandomBoostClick::canGenerate = false;
    if (AnyBoostRuns(d)) d.boostCooldown += dt;
    if (!RandomBoostClick::canGenerate) generateTime += dt;
    if (generateTime >= kPauseBetweenObjects && !RandomBoostClick::canGenerate) RandomBoostClick::canGenerate = true;
    GenerateRandomBoostImage();
}

RandomBoostClick* IdleGame::BoostOnScreen() const {
    auto* clone = dynamic_cast<engine::Node*>(scene().FindObjectFromInstanceID(boostClone));
    return clone ? clone->GetComponent<RandomBoostClick>() : nullptr;
}

void IdleGame::GenerateRandomBoostImage() {
    if (generate && RandomBoostClick::canGenerate && randClick) {
        engine::Node* place = randSpawn.at(static_cast<std::size_t>(randomSpawn));
        engine::Node& clone = scene().Instantiate(randClick, place);
        if (auto* image = clone.GetComponentInChildren<engine::Image>())
            image->sprite = randSprite.at(static_cast<std::size_t>(randomNumber));
        boostClone = clone.GetInstanceID();
        if (auto* boost = clone.GetComponent<RandomBoostClick>()) boost->Play();
        generate = false;
        RandomBoostClick::canGenerate = false;
        generateTime = 0;
    }
    // Repeated in every frame of the caught object's last 0.3 s, so the boost's 10 s run from
    // the moment the object has gone.
    if (RandomBoostClick* boost = BoostOnScreen(); boost && boost->boostCollected) {
        RandomBoostsBool();
        data->*kBoostFlags[randomNumber] = true;
        data->boostCooldown += scene().time.deltaTime;
    }
}
