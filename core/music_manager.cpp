#include "core/music_manager.hpp"

#include "core/boss_lists.hpp"
#include "core/player_data.hpp"
#include "engine/random.hpp"

engine::AudioSource* MusicManager::audioSource = nullptr;
const engine::AudioClip* MusicManager::clips_[std::size(kTracks)] = {};

namespace {
constexpr int kGameScreen = 2;
}  // namespace

void MusicManager::Start() {
    audioSource = node().GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = &node().AddComponent<engine::AudioSource>();
    ownSource_ = audioSource;
    for (size_t i = 0; i < std::size(kTracks); ++i) clips_[i] = scene().audio().Load(std::string(kTracks[i]));
}

MusicManager::~MusicManager() {
    if (ownSource_ && audioSource == ownSource_) {
        audioSource = nullptr;
        for (auto& c : clips_) c = nullptr;
    }
}

const engine::AudioClip* MusicManager::Clip(std::string_view track) {
    for (size_t i = 0; i < std::size(kTracks); ++i)
        if (kTracks[i] == track) return clips_[i];
    return nullptr;
}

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

bool MusicManager::CurrentClipIs(std::string_view track) const {
    return audioSource->clip && audioSource->clip == Clip(track);
}

void MusicManager::Update() {
    if (musicSlider) data->musicVol = musicSlider->value();
    if (data->startScreen != kGameScreen) return;
    const bool inFight = Shown(bossFights);

    if (!Shown(darkWorld) && !Shown(monsterWorld) && !inFight && !Shown(arena) && !audioSource->isPlaying())
        IdleRotation();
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
    if (inFight) PlaySound("stop");
}

// Draw r plays its track when the boss condition holds: a boss's theme plays while that boss is
// the one to beat.
void MusicManager::IdleRotation() {
    const std::vector<BossLists::Theme>& rotation = scene().Get<BossLists>().musicRotation;
    const BossLists::Theme& e = rotation[static_cast<size_t>(
        scene().Get<engine::Random>().Range(0, static_cast<int>(rotation.size())))];
    if (e.alive && !(data->*e.alive)) return;
    if (e.deadBefore && data->*e.deadBefore) return;
    PlaySound(e.track);
}

// A world's theme "loops" by being started again in the first silent frame after it ends.
void MusicManager::WorldTheme(std::string_view track) {
    if (!CurrentClipIs(track) && !audioSource->isPlaying()) {
        PlaySound("stop");
        audioSource->clip = Clip(track);
    }
    if (!audioSource->isPlaying()) PlaySound(track);
}
