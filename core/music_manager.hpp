#pragma once
// Background music on one shared source. Each frame it picks a track from the bosses' state
// (the rotation of core/boss_lists.hpp) and the open world; other code starts or stops tracks by
// name through PlaySound.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio.hpp"
#include "engine/widgets.hpp"

class PlayerData;

class MusicManager : public engine::Component {
public:
    // The tracks that are no boss's; the bosses' own come from BossLists::tracks.
    static constexpr std::string_view kTracks[] = {
        "mainmenuTheme", "tutorialTheme", "mainTheme01", "mainTheme02", "darkworldTheme", "monsterworldTheme",
        "mainTheme03",   "arena1",        "arena2",      "arenamenu",   "arenaBossTheme",
    };

    PlayerData* data = nullptr;
    // The screens whose music it follows, wired by the builders of their subsystems.
    engine::Node* bossFights = nullptr;       // the boss fights: silence
    engine::Node* arenaFight = nullptr;       // the arena's run: its own music
    engine::Node* arenaBossFight = nullptr;   // an arena master's fight
    engine::Node* darkWorld = nullptr;
    engine::Node* monsterWorld = nullptr;
    engine::Node* limbo = nullptr;
    engine::Node* arena = nullptr;
    engine::Slider* musicSlider = nullptr;
    engine::AudioMixer* audio_ = nullptr;  // the music's mixer; its "vol" is the music's level

    // "stop" stops the source; a track name plays it once as a one-shot; other names do nothing.
    static void PlaySound(std::string_view clip);
    // Starts a source playing its own clip.
    static void PlayLoop(engine::AudioSource& source) { source.Play(); }
    static engine::AudioSource* audioSource;
    // The clip of a track name, nullptr for other names.
    static const engine::AudioClip* Clip(std::string_view track);

    // Bound to the music volume control; the record takes the slider's value each frame.
    void SetVolume(float vol);

    void Start() override;
    void Update() override;
    ~MusicManager() override;  // the class-level fields forget a destroyed manager

private:
    void IdleRotation();
    void WorldTheme(std::string_view track);
    bool CurrentClipIs(std::string_view track) const;
    engine::AudioSource* ownSource_ = nullptr;
    static std::vector<std::pair<std::string_view, const engine::AudioClip*>> clips_;  // by track name
};
