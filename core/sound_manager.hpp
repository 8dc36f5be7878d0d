#pragma once
// Sound effects by name on one shared effect source. PlaySound is the entry point every
// subsystem calls; the clips are loaded once at start so a play is a name match and one call.
#include <string_view>

#include "engine/audio.hpp"

class PlayerData;

class SoundManager : public engine::Component {
public:
    struct Effect {
        std::string_view name;      // what callers pass
        std::string_view resource;  // the clip loaded at start
    };
    static constexpr Effect kEffects[] = {
        {"clickUI", "clickUI"},   {"openShop", "openShop"},       {"close", "close"},
        {"next", "next"},         {"previous", "previous"},       {"buy", "buy"},
        {"achiev", "achiev"},     {"negative", "negative"},       {"losingBoss", "losingBoss"},
        {"awakening", "awakening"}, {"tap", "tap"},               {"paper", "paper"},
        {"worldTransition", "worldTransition"}, {"closePaper", "closePaper"},
        {"attackBoss", "attackBoss"}, {"buy02", "buy02"},         {"buy03", "buy03"},
        {"buy04", "buy04"},       {"woosh", "woosh2"},
    };

    PlayerData* data = nullptr;
    engine::AudioMixer* audio_ = nullptr;  // the effects' mixer; its "vol" is their level

    // Plays the effect of that name once; a name outside the table does nothing.
    static void PlaySound(std::string_view clip);
    // The shared effect source (others stop it so no effect sounds over a new dialogue line).
    static engine::AudioSource* audioSource;

    // Bound to the effect volume control: stored in the record, then given to the mixer.
    void SetVolume(float vol);

    void Start() override;
    ~SoundManager() override;  // the class-level fields forget a destroyed manager

private:
    engine::AudioSource* ownSource_ = nullptr;
    static const engine::AudioClip* clips_[std::size(kEffects)];
};
