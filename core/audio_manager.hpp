#pragma once
// One-line handlers that buttons and animations call to play a wired audio source; a boss's own
// sound has its handler in that boss's file (bosses/longfingers_audio.hpp).
#include "engine/audio.hpp"

class AudioManager : public engine::Component {
public:
    engine::AudioSource* clickSfx = nullptr;
    engine::AudioSource* click02Sfx = nullptr;
    engine::AudioSource* click03Sfx = nullptr;
    engine::AudioSource* negativeSfx = nullptr;
    engine::AudioSource* unlockSfx = nullptr;
    engine::AudioSource* backSfx = nullptr;
    engine::AudioSource* pageTurnSfx = nullptr;
    engine::AudioSource* crowSfx = nullptr;
    engine::AudioSource* paperSfx = nullptr;
    engine::AudioSource* batWingsSfx = nullptr;

    void Click() { Play(clickSfx); }
    void Click02() { Play(click02Sfx); }
    void Click03() { Play(click03Sfx); }
    void ButtonClick() { Play(negativeSfx); }
    void Unlock() { Play(unlockSfx); }
    void BackSfx() { Play(backSfx); }
    void PageTurn() { Play(pageTurnSfx); }
    void CrowSound() {
        if (crowSfx) crowSfx->PlayDelayed(0.3f);
    }
    void BatWingsSound() { Play(batWingsSfx); }
    void PaperSound() { Play(paperSfx); }

private:
    static void Play(engine::AudioSource* s) {
        if (s) s->Play();
    }
};
