#include "core/music_manager.hpp"

#include "arena/arena_boss_fight.hpp"
#include "arena/arena_manager.hpp"
#include "bosses/boss_fight_manager.hpp"
#include "bosses/boss_roster.hpp"
#include "core/player_data.hpp"
#include "engine/random.hpp"

engine::AudioSource* MusicManager::audioSource = nullptr;
const engine::AudioClip* MusicManager::clips_[std::size(kTracks)] = {};

namespace {
constexpr int kGameScreen = 2;

// The idle rotation: draw r plays its track when the boss condition holds. A boss's theme plays
// while that boss is the one to beat: it lives and the boss before it is dead.
struct RotationEntry {
    std::string_view track;
    bool PlayerData::*alive;       // this boss must be alive (nullptr: no condition)
    bool PlayerData::*deadBefore;  // and this one dead
};
constexpr RotationEntry Theme(Boss boss) {
    const BossRow& row = Roster(boss);
    return {row.theme, row.alive, row.index() == 0 ? nullptr : kBosses[static_cast<size_t>(row.index() - 1)].alive};
}
constexpr RotationEntry kRotation[] = {
    {"tutorialTheme", nullptr, nullptr}, {"mainTheme01", nullptr, nullptr}, {"mainTheme03", nullptr, nullptr},
    Theme(Boss::Longfingers),           {"mainTheme02", nullptr, nullptr}, Theme(Boss::Scarecrow),
    Theme(Boss::Witch),                 Theme(Boss::Dracula),              Theme(Boss::Edward),
    Theme(Boss::Fate),                  Theme(Boss::Sabrina),              Theme(Boss::Meow),
    Theme(Boss::Hydra),                 Theme(Boss::Hellknight),           Theme(Boss::Reflex),
};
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
    const bool inFight = bossFight && Shown(bossFight->bossFightsCanvas);

    if (!Shown(darkWorld) && !Shown(monsterWorld) && !inFight && !Shown(arena) && !audioSource->isPlaying())
        IdleRotation();
    if (Shown(limbo) && !Shown(monsterWorld) && (CurrentClipIs("darkworldTheme") || CurrentClipIs("monsterworldTheme")) &&
        !audioSource->isPlaying()) {
        PlaySound("stop");
        audioSource->clip = Clip("tutorialTheme");
    }
    if (Shown(darkWorld)) WorldTheme("darkworldTheme");
    const bool arenaBoss = arenaBossFight && Shown(arenaBossFight->bossFightGroup);
    if (Shown(arena) && !(arenaManager && Shown(arenaManager->fightScreen)) && !arenaBoss) WorldTheme("arenamenu");
    if (arenaBoss) WorldTheme("arenaBossTheme");
    if (Shown(monsterWorld)) WorldTheme("monsterworldTheme");
    if (inFight) PlaySound("stop");
}

void MusicManager::IdleRotation() {
    const RotationEntry& e = kRotation[scene().Get<engine::Random>().Range(0, static_cast<int>(std::size(kRotation)))];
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
