// Every named sound. One line each: the clip name the game loads, then its recipe.
#include "engine/sdl/sound_recipes.hpp"

namespace engine::sdl {

namespace {
using W = Wave;
using L = ToneLayer;
SoundRecipe Fx(std::vector<ToneLayer> layers) { return EffectRecipe{std::move(layers)}; }
// The root is the drone's pitch, and the bells play around four times that, so 55 Hz puts them
// near 220 Hz. noteEvery is the gap between possible bell notes, which run from 1 s to 3 s before
// the end: "arena1" with 24 s and 0.5 has 40 slots, "mainmenuTheme" with 32 s and 2.5 only 12. A
// seed sets which slots sound, the melody and the phase of the slow swells, so changing it
// rewrites the tune while the mode and tempo stay.
SoundRecipe Track(float rootHz, Mode mode, float seconds, float noteEvery, unsigned seed) {
    return MusicRecipe{rootHz, mode, seconds, noteEvery, seed};
}
// The pitch is a centre that each syllable departs from: 230 gives roughly 202 to 271 Hz. The
// clip's length follows from the syllable count and the seed, so it is not written here; seven
// syllables come to between about 0.85 and 1.72 s.
SoundRecipe Voice(float pitchHz, int syllables, unsigned seed) { return VoiceRecipe{pitchHz, syllables, seed}; }
}  // namespace

// The transparent comparator lets a string_view be looked up without building a std::string. Keys
// are case-sensitive and must match the loaded name exactly; a misspelt one raises no error, the
// lookup just finds nothing.
const std::map<std::string, SoundRecipe, std::less<>>& SoundTable() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and other static objects may use it while they are set up. If a name appears twice,
    // the first row wins silently. Rows with equal layers, such as "woosh" and "woosh2", give
    // identical samples, because noise is seeded by layer position and not by name.
    static const std::map<std::string, SoundRecipe, std::less<>> table = {
        // Effects.
        {"tap", Fx({L{0, 0.09f, W::Sine, 190, 85, 0.8f}, L{0, 0.03f, W::Noise, 900, 300, 0.3f}})},
        {"attackBoss", Fx({L{0, 0.18f, W::Noise, 2200, 400, 0.6f}, L{0.02f, 0.22f, W::Saw, 110, 50, 0.45f}})},
        {"buy", Fx({L{0, 0.1f, W::Triangle, 440, 440, 0.6f}, L{0.08f, 0.18f, W::Triangle, 659, 659, 0.6f}})},
        {"buy02", Fx({L{0, 0.1f, W::Triangle, 392, 392, 0.6f}, L{0.08f, 0.2f, W::Triangle, 587, 587, 0.6f}})},
        {"buy03", Fx({L{0, 0.08f, W::Square, 330, 330, 0.3f}, L{0.07f, 0.08f, W::Square, 494, 494, 0.3f},
                      L{0.14f, 0.2f, W::Square, 659, 659, 0.3f}})},
        {"buy04", Fx({L{0, 0.3f, W::Sine, 523, 523, 0.5f, 0.01f}, L{0.1f, 0.3f, W::Sine, 784, 784, 0.5f, 0.01f},
                      L{0.2f, 0.5f, W::Sine, 1046, 1046, 0.5f, 0.01f}})},
        {"negative", Fx({L{0, 0.14f, W::Square, 165, 130, 0.35f}, L{0.13f, 0.22f, W::Square, 140, 105, 0.35f}})},
        {"next", Fx({L{0, 0.2f, W::Sine, 330, 660, 0.6f}, L{0, 0.2f, W::Noise, 1500, 3000, 0.1f}})},
        {"previous", Fx({L{0, 0.2f, W::Sine, 660, 330, 0.6f}, L{0, 0.2f, W::Noise, 3000, 1500, 0.1f}})},
        {"openShop", Fx({L{0, 0.5f, W::Saw, 85, 140, 0.3f, 0.3f, 7}, L{0.05f, 0.4f, W::Noise, 500, 900, 0.15f, 0.4f}})},
        {"close", Fx({L{0, 0.13f, W::Sine, 520, 240, 0.55f}, L{0, 0.05f, W::Noise, 1200, 600, 0.2f}})},
        {"clickUI", Fx({L{0, 0.04f, W::Triangle, 880, 820, 0.5f}, L{0, 0.02f, W::Noise, 3200, 3200, 0.2f}})},
        {"achiev", Fx({L{0, 0.5f, W::Sine, 392, 392, 0.4f, 0.01f}, L{0.09f, 0.5f, W::Sine, 494, 494, 0.4f, 0.01f},
                       L{0.18f, 0.5f, W::Sine, 587, 587, 0.4f, 0.01f}, L{0.27f, 0.7f, W::Sine, 784, 784, 0.4f, 0.01f}})},
        {"losingBoss", Fx({L{0, 1.2f, W::Saw, 220, 55, 0.45f, 0.05f, 4}, L{0, 1.0f, W::Noise, 800, 150, 0.2f}})},
        {"awakening", Fx({L{0, 1.6f, W::Sine, 110, 440, 0.5f, 0.6f}, L{0, 1.6f, W::Triangle, 165, 660, 0.3f, 0.6f},
                          L{0.2f, 1.4f, W::Noise, 300, 2500, 0.12f, 0.7f}})},
        {"paper", Fx({L{0, 0.25f, W::Noise, 2600, 1200, 0.5f, 0.3f}})},
        {"closePaper", Fx({L{0, 0.18f, W::Noise, 1400, 3600, 0.5f, 0.2f}})},
        {"worldTransition", Fx({L{0, 1.0f, W::Noise, 200, 2200, 0.4f, 0.5f}, L{0, 1.0f, W::Sine, 55, 110, 0.5f, 0.5f}})},
        {"woosh", Fx({L{0, 0.35f, W::Noise, 400, 2400, 0.6f, 0.45f}})},
        {"woosh2", Fx({L{0, 0.35f, W::Noise, 400, 2400, 0.6f, 0.45f}})},
        // Effects that scene buttons and animations play on their own sources.
        {"click", Fx({L{0, 0.03f, W::Triangle, 1000, 950, 0.5f}})},
        {"click02", Fx({L{0, 0.035f, W::Triangle, 760, 700, 0.5f}})},
        {"click03", Fx({L{0, 0.03f, W::Square, 1250, 1150, 0.25f}})},
        {"unlock", Fx({L{0, 0.08f, W::Noise, 3000, 3000, 0.3f}, L{0.06f, 0.3f, W::Sine, 587, 880, 0.5f}})},
        {"back", Fx({L{0, 0.12f, W::Triangle, 600, 300, 0.5f}})},
        {"pageTurn", Fx({L{0, 0.3f, W::Noise, 1800, 900, 0.5f, 0.35f}})},
        {"crow", Fx({L{0, 0.22f, W::Saw, 950, 700, 0.35f, 0.1f, 18}, L{0.3f, 0.26f, W::Saw, 900, 640, 0.35f, 0.1f, 18}})},
        {"longFingers", Fx({L{0, 0.9f, W::Saw, 70, 58, 0.4f, 0.3f, 5}, L{0, 0.9f, W::Noise, 300, 200, 0.2f, 0.3f}})},
        {"batWings", Fx({L{0, 0.06f, W::Noise, 700, 500, 0.5f}, L{0.1f, 0.06f, W::Noise, 700, 500, 0.5f},
                         L{0.2f, 0.06f, W::Noise, 700, 500, 0.5f}})},
        // Music, one dark piece per track.
        {"mainmenuTheme", Track(55.0f, Mode::Minor, 32, 2.5f, 11)},
        {"tutorialTheme", Track(65.4f, Mode::Dorian, 32, 2.0f, 12)},
        {"mainTheme01", Track(55.0f, Mode::Phrygian, 32, 2.0f, 13)},
        {"mainTheme02", Track(61.7f, Mode::Minor, 32, 1.75f, 14)},
        {"mainTheme03", Track(49.0f, Mode::Dorian, 32, 2.25f, 15)},
        {"longfingersAmbience", Track(41.2f, Mode::Locrian, 30, 3.5f, 16)},
        {"longfingersTheme", Track(43.7f, Mode::Locrian, 30, 1.5f, 17)},
        {"darkworldTheme", Track(46.2f, Mode::Phrygian, 30, 1.5f, 18)},
        {"monsterworldTheme", Track(51.9f, Mode::Locrian, 30, 1.25f, 19)},
        {"scarecrowTheme", Track(58.3f, Mode::Minor, 28, 1.5f, 20)},
        {"morganaTheme", Track(69.3f, Mode::Phrygian, 28, 1.25f, 21)},
        {"draculaTheme", Track(41.2f, Mode::Minor, 28, 1.0f, 22)},
        {"edwardTheme", Track(73.4f, Mode::Dorian, 28, 1.5f, 23)},
        {"fateTheme", Track(77.8f, Mode::Locrian, 28, 1.75f, 24)},
        {"sabrinaTheme", Track(82.4f, Mode::Phrygian, 28, 1.25f, 25)},
        {"meowTheme", Track(87.3f, Mode::Dorian, 28, 1.0f, 26)},
        {"hydraTheme", Track(46.2f, Mode::Locrian, 28, 1.0f, 27)},
        {"hellknightTheme", Track(38.9f, Mode::Phrygian, 28, 0.75f, 28)},
        {"reflexTheme", Track(92.5f, Mode::Minor, 28, 1.0f, 29)},
        {"arena1", Track(55.0f, Mode::Phrygian, 24, 0.5f, 30)},
        {"arena2", Track(61.7f, Mode::Locrian, 24, 0.5f, 31)},
        {"arenamenu", Track(65.4f, Mode::Minor, 28, 1.5f, 32)},
        // The Friend's voice.
        {"amigovoz01", Voice(230, 4, 41)},
        {"amigovoz02", Voice(210, 5, 42)},
        {"amigovoz03", Voice(250, 3, 43)},
        {"amigovoz04", Voice(195, 6, 44)},
        {"amigovoz05", Voice(240, 5, 45)},
        {"amigovoz06", Voice(220, 7, 46)},
    };
    return table;
}

}  // namespace engine::sdl
