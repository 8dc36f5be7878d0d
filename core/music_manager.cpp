/*
 * Picks the music for whatever is on screen and plays it through one shared audio source. Start
 * loads the clips by name, and Update then checks the shown screens every frame, starting a
 * world's theme or a random idle track once the source is silent. Tracks sound as one-shots, while
 * the source's clip field only remembers which world theme was chosen last.
 */
#include "core/music_manager.hpp"

#include "core/boss_lists.hpp"
#include "core/player_data.hpp"
#include "engine/random.hpp"

engine::AudioSource* MusicManager::audioSource = nullptr;
std::vector<std::pair<std::string_view, const engine::AudioClip*>> MusicManager::clips_;

namespace {
constexpr int kGameScreen = 2;
}  // namespace

// Clearing first keeps a second Start from listing tracks twice. The list holds views of the
// names, so the strings behind them must outlive it.
void MusicManager::Start() {
    audioSource = node().GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = &node().AddComponent<engine::AudioSource>();
    ownSource_ = audioSource;
    clips_.clear();
    auto load = [this](std::string_view track) { clips_.emplace_back(track, scene().audio().Load(std::string(track))); };
    for (std::string_view track : kTracks) load(track);
    for (std::string_view track : scene().Get<BossLists>().tracks) load(track);
}

// The shared source and clips are dropped only if they are still this manager's own. One that
// started later keeps its music.
MusicManager::~MusicManager() {
    if (ownSource_ && audioSource == ownSource_) {
        audioSource = nullptr;
        clips_.clear();
    }
}

const engine::AudioClip* MusicManager::Clip(std::string_view track) {
    for (const auto& [name, clip] : clips_)
        if (name == track) return clip;
    return nullptr;
}

// "stop" is a command, not a track. An unknown name, or a call before Start, plays nothing.
void MusicManager::PlaySound(std::string_view clip) {
    if (!audioSource) return;
    if (clip == "stop") {
        audioSource->Stop();
        return;
    }
    if (const engine::AudioClip* c = Clip(clip)) audioSource->PlayOneShot(c);
}

void MusicManager::SetVolume(float vol) {
    if (audio_) audio_->SetFloat("vol", vol);
}

// The first test matters: without it, an empty source would match an unknown track, both being
// null.
bool MusicManager::CurrentClipIs(std::string_view track) const {
    return audioSource->clip && audioSource->clip == Clip(track);
}

void MusicManager::Update() {
    // Copied before the screen check, so the slider also works outside the game screen.
    if (musicSlider) data->musicVol = musicSlider->value();
    if (data->startScreen != kGameScreen) return;
    const bool inFight = Shown(bossFights);

    if (!Shown(darkWorld) && !Shown(monsterWorld) && !inFight && !Shown(arena) && !audioSource->isPlaying())
        IdleRotation();
    // Only swaps the remembered clip and starts nothing, so the source no longer counts as holding
    // a world's theme.
    if (Shown(limbo) && !Shown(monsterWorld) && (CurrentClipIs("darkworldTheme") || CurrentClipIs("monsterworldTheme")) &&
        !audioSource->isPlaying()) {
        PlaySound("stop");
        audioSource->clip = Clip("tutorialTheme");
    }
    if (Shown(darkWorld)) WorldTheme("darkworldTheme");
    const bool arenaBoss = Shown(arenaBossFight);
    if (Shown(arena) && !Shown(arenaFight) && !arenaBoss) WorldTheme("arenamenu");
    if (arenaBoss) WorldTheme("arenaBossTheme");
    if (Shown(monsterWorld)) WorldTheme("monsterworldTheme");
    // Comes last so that a fight silences anything started earlier in the same frame.
    if (inFight) PlaySound("stop");
}

// Draw r plays its track when the boss condition holds: a boss's theme plays while that boss is
// the one to beat.
void MusicManager::IdleRotation() {
    // The rotation must not be empty. A draw whose condition fails plays nothing, and Update draws
    // again in the next silent frame.
    const std::vector<BossLists::Theme>& rotation = scene().Get<BossLists>().musicRotation;
    const BossLists::Theme& e = rotation[static_cast<size_t>(
        scene().Get<engine::Random>().Range(0, static_cast<int>(rotation.size())))];
    if (e.alive && !(data->*e.alive)) return;
    if (e.deadBefore && data->*e.deadBefore) return;
    PlaySound(e.track);
}

// A world's theme "loops" by being started again in the first silent frame after it ends.
void MusicManager::WorldTheme(std::string_view track) {
    // A different track that is still sounding is left to finish, so the new theme waits for
    // silence.
    if (!CurrentClipIs(track) && !audioSource->isPlaying()) {
        PlaySound("stop");
        audioSource->clip = Clip(track);
    }
    if (!audioSource->isPlaying()) PlaySound(track);
}
