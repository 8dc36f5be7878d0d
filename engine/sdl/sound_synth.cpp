/*
 * Renders a recipe to mono float samples in three ways: effects sum short oscillator layers, music
 * lays bells over a drone with filtered noise, and voices string buzzing syllables together. Each
 * path allocates its buffer from the recipe's length, adds into it, and scales it down at the end
 * if it is too loud. Randomness comes from small generators seeded by constants or by the recipe,
 * so repeated calls agree. Lengths can be had without rendering, because voice timing is planned
 * by a function that measuring and rendering share.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/audio.hpp"
#include "engine/sdl/sound_recipes.hpp"

namespace engine::sdl {

namespace {
constexpr double kTau = 2 * std::numbers::pi;
constexpr float kFallbackSeconds = 0.5f;  // the audio model's default clip length

// Linear congruential generator whose 32-bit state wraps by design. Next() drops the low 8 bits,
// the least random ones, and the 24 left fit a float exactly, so the result can be 0 but stays
// below 1.
struct Rng {
    std::uint32_t state;
    float Next() {  // 0..1
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24);
    }
};

std::uint32_t HashName(std::string_view name) {
    std::uint32_t h = 2166136261u;
    // The cast matters for bytes above 127: a signed char would be sign-extended and give another
    // hash on platforms where char is signed.
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// Phase is in turns, 0 up to 1, not radians; callers wrap it after each step. Noise ignores the
// phase and draws from rng instead.
float Oscillator(Wave wave, double phase, Rng& rng) {
    switch (wave) {
        case Wave::Sine: return float(std::sin(kTau * phase));
        // Starts at 1, reaches -1 at phase 0.5 and climbs back.
        case Wave::Triangle: return float(4 * std::fabs(phase - 0.5) - 1);
        case Wave::Square: return phase < 0.5 ? 1.0f : -1.0f;
        case Wave::Saw: return float(2 * phase - 1);
        case Wave::Noise: return rng.Next() * 2 - 1;
    }
    return 0;
}

// A sine by rotation, much cheaper than calling sin() for every sample of a long track.
struct Phasor {
    double c, s, dc, ds;
    // Phase is in radians here. The step's sine and cosine are computed once, and Next() then
    // turns the point (c, s) by that angle with the angle-sum formulas.
    explicit Phasor(double hz, double phase = 0)
        : c(std::cos(phase)), s(std::sin(phase)), dc(std::cos(kTau * hz / kSampleRate)), ds(std::sin(kTau * hz / kSampleRate)) {}
    float Next() {
        double out = s;
        double nc = c * dc - s * ds;
        s = s * dc + c * ds;
        c = nc;
        return float(out);
    }
};

// One-pole low-pass coefficient for a cut-off.
float LowPass(double hz) { return float(1 - std::exp(-kTau * std::max(hz, 10.0) / kSampleRate)); }

// Rises over `attack` seconds, then falls to silence at `length`.
float Envelope(double t, double attack, double length) {
    // The attack is a straight ramp. With attack 0.2 and length 1, t = 0.6 lies halfway down the
    // fall and gives 0.5 to the power 1.5, about 0.35.
    if (t < attack) return float(t / attack);
    double u = std::clamp((t - attack) / std::max(length - attack, 1e-6), 0.0, 1.0);
    return float(std::pow(1 - u, 1.5));
}

void Normalise(std::vector<float>& samples, float peak) {
    float top = 0;
    for (float s : samples) top = std::max(top, std::fabs(s));
    // Only loud clips are scaled, so quiet ones keep their level and a silent one never causes a
    // division by zero.
    if (top > peak)
        for (float& s : samples) s *= peak / top;
}

void AddLayer(std::vector<float>& out, const ToneLayer& layer, std::uint32_t seed) {
    Rng rng{seed};
    auto start = static_cast<size_t>(layer.at * kSampleRate);
    auto count = static_cast<size_t>(layer.seconds * kSampleRate);
    // The layer's attack is a fraction of its length. At least 2 ms are kept, since a jump from
    // silence to full level would click.
    double attack = std::max(0.002, double(layer.attack) * layer.seconds);
    double phase = 0;
    float low = 0;
    for (size_t i = 0; i < count && start + i < out.size(); ++i) {
        double t = double(i) / kSampleRate;
        // The glide is exponential, so it sounds even to the ear: 330 to 660 Hz passes about 467
        // Hz halfway, not 495. Both pitches must be above zero.
        double hz = layer.fromHz * std::pow(layer.toHz / layer.fromHz, t / layer.seconds);
        if (layer.vibratoHz > 0) hz *= 1 + 0.03 * std::sin(kTau * layer.vibratoHz * t);
        // Phase is accumulated because the pitch changes with each sample; computing it as hz
        // times t would bend the glide.
        phase += hz / kSampleRate;
        phase -= std::floor(phase);
        float s = Oscillator(layer.wave, phase, rng);
        if (layer.wave == Wave::Noise) {  // noise is dark: filtered at the layer's pitch
            low += LowPass(hz) * (s - low);
            s = low * 1.6f;
        }
        out[start + i] += s * Envelope(t, attack, layer.seconds) * layer.gain;
    }
}

float EffectSeconds(const EffectRecipe& r) {
    float end = 0;
    // Layers may overlap, so the length is the latest end, not the sum of the durations.
    for (const ToneLayer& l : r.layers) end = std::max(end, l.at + l.seconds);
    return end;
}

std::vector<float> SynthesiseEffect(const EffectRecipe& r) {
    std::vector<float> out(static_cast<size_t>(EffectSeconds(r) * kSampleRate) + 1, 0.0f);
    // Each layer has its own seed, so two noise layers in one effect do not repeat the same
    // samples.
    for (size_t i = 0; i < r.layers.size(); ++i) AddLayer(out, r.layers[i], 7919u * std::uint32_t(i + 1));
    Normalise(out, 0.9f);
    return out;
}

struct Syllable {
    float at, seconds, pitchHz, brightHz;
};

std::vector<Syllable> PlanVoice(const VoiceRecipe& r) {
    // VoiceSeconds and SynthesiseVoice both call this and must get the same plan, so it depends on
    // the recipe alone. Adding or reordering draws changes every existing voice.
    Rng rng{r.seed};
    std::vector<Syllable> plan;
    float t = 0.02f;
    for (int i = 0; i < r.syllables; ++i) {
        // Braces evaluate left to right, which fixes the order of the draws. A syllable lasts 0.09
        // to 0.18 s at 0.88 to 1.18 times the base pitch.
        Syllable s{t, 0.09f + rng.Next() * 0.09f, r.pitchHz * (0.88f + rng.Next() * 0.3f), 700 + rng.Next() * 1500};
        plan.push_back(s);
        t += s.seconds + 0.025f + rng.Next() * 0.04f;
    }
    return plan;
}

float VoiceSeconds(const VoiceRecipe& r) {
    auto plan = PlanVoice(r);
    return plan.empty() ? 0.1f : plan.back().at + plan.back().seconds + 0.05f;
}

std::vector<float> SynthesiseVoice(const VoiceRecipe& r) {
    std::vector<float> out(static_cast<size_t>(VoiceSeconds(r) * kSampleRate) + 1, 0.0f);
    // A separate stream, so the breath noise does not replay the numbers that shaped the plan.
    Rng noise{r.seed ^ 0x5bd1e995u};
    for (const Syllable& s : PlanVoice(r)) {
        auto start = static_cast<size_t>(s.at * kSampleRate);
        auto count = static_cast<size_t>(s.seconds * kSampleRate);
        double phase = 0;
        float low1 = 0, low2 = 0;
        for (size_t i = 0; i < count && start + i < out.size(); ++i) {
            double t = double(i) / kSampleRate;
            // Pitch sinks by 12% over the syllable, with a 6 Hz wobble of 2% on top.
            double hz = s.pitchHz * (1 - 0.12 * t / s.seconds) * (1 + 0.02 * std::sin(kTau * 6 * t));
            phase += hz / kSampleRate;
            phase -= std::floor(phase);
            float x = float(2 * phase - 1) + (noise.Next() - 0.5f) * 0.15f;  // a breathy buzz
            float k = LowPass(s.brightHz);
            // Two equal filters in a row cut the highs more steeply than one; each syllable's own
            // cut-off gives it a different vowel-like colour.
            low1 += k * (x - low1);
            low2 += k * (low1 - low2);
            out[start + i] += low2 * Envelope(t, 0.15 * s.seconds, s.seconds);
        }
    }
    Normalise(out, 0.85f);
    return out;
}

// Semitones above the root for one octave. The result must not be empty, as the motif takes
// indices modulo its size.
std::vector<int> ModeSteps(Mode mode) {
    switch (mode) {
        case Mode::Minor: return {0, 2, 3, 5, 7, 8, 10};
        case Mode::Phrygian: return {0, 1, 3, 5, 7, 8, 10};
        case Mode::Locrian: return {0, 1, 3, 5, 6, 8, 10};
        case Mode::Dorian: return {0, 2, 3, 5, 7, 9, 10};
    }
    return {0};
}

std::vector<float> SynthesiseMusic(const MusicRecipe& r) {
    const auto n = static_cast<size_t>(r.seconds * kSampleRate);
    std::vector<float> out(n, 0.0f);
    Rng rng{r.seed};
    const double seedPhase = rng.Next() * kTau;

    // Drone, pad and wind.
    float pad = 0, wind = 0;
    const float padCut = LowPass(320), windCut = LowPass(420);
    // The slightly detuned second drone beats slowly against the root: at 55 Hz they differ by
    // 0.22 Hz, one swell in about 4.5 s.
    double padPhase = 0;
    // Each piece breathes out of step with the others.
    Phasor root(r.rootHz), beat(r.rootHz * 1.004), fifth(r.rootHz * 1.5), swell(0.05, seedPhase), gust(0.07, 2 * seedPhase);
    for (size_t i = 0; i < n; ++i) {
        double drone = 0.35 * root.Next() + 0.2 * beat.Next() + 0.1 * fifth.Next();
        padPhase += r.rootHz * 2.003 / kSampleRate;
        padPhase -= std::floor(padPhase);
        pad += padCut * (float(2 * padPhase - 1) - pad);
        wind += windCut * ((rng.Next() * 2 - 1) - wind);
        out[i] = float((0.6 + 0.4 * swell.Next()) * (drone + 0.25 * pad) + 0.35 * (0.5 + 0.5 * gust.Next()) * wind);
    }

    // A sparse bell motif walking the mode two octaves up.
    const std::vector<int> steps = ModeSteps(r.mode);
    int degree = 0;
    // Notes last 2.5 s and start at least 3 s before the end, so none is cut off. noteEvery must
    // be positive for the loop to advance; about three slots in ten stay silent.
    for (float at = 1.0f; at < r.seconds - 3; at += r.noteEvery) {
        if (rng.Next() > 0.7f) continue;
        degree = std::clamp(degree + int(rng.Next() * 5) - 2, -3, int(steps.size()) + 2);
        int octave = degree < 0 ? -1 : degree >= int(steps.size()) ? 1 : 0;
        // C++ remainders keep the sign, hence the added size. In Minor on a 55 Hz root, degree -1
        // becomes octave -1 and step 10, which is 196 Hz.
        int step = steps[size_t((degree % int(steps.size()) + int(steps.size())) % int(steps.size()))];
        double hz = r.rootHz * 4 * std::pow(2.0, octave + step / 12.0);
        auto start = static_cast<size_t>(at * kSampleRate);
        Phasor tone(hz), overtone(hz * 2.01);
        const double fall = std::exp(-1.8 / kSampleRate), fallFaster = std::exp(-3.0 / kSampleRate);
        double body = 0.22, shimmer = 0.07;
        for (size_t i = 0; i < size_t(2.5 * kSampleRate) && start + i < n; ++i) {
            double attack = std::min(1.0, double(i) / (0.01 * kSampleRate));
            out[start + i] += float(attack * (body * tone.Next() + shimmer * overtone.Next()));
            body *= fall;
            shimmer *= fallFaster;
        }
    }

    // Fades at both ends, so that starting it again is seamless.
    const size_t fadeIn = size_t(1.5 * kSampleRate), fadeOut = size_t(2.5 * kSampleRate);
    for (size_t i = 0; i < n; ++i) {
        float g = 1;
        if (i < fadeIn) g = float(i) / fadeIn;
        // Taking the smaller gain lets the two fades overlap in a piece shorter than 4 s.
        if (n - i < fadeOut) g = std::min(g, float(n - i) / fadeOut);
        out[i] *= g;
    }
    Normalise(out, 0.7f);
    return out;
}

// Any name outside the table still gets its own sound, made from the name's hash.
EffectRecipe Fallback(std::string_view name) {
    // Different bit ranges of one hash choose pitch, wave, glide, attack, vibrato and breath. The
    // tone starts between 160 and 1059 Hz.
    std::uint32_t h = HashName(name);
    const Wave waves[] = {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw};
    const float ratios[] = {0.5f, 0.7f, 1.0f, 1.4f, 2.0f};
    float from = 160 + float(h % 900);
    ToneLayer tone{0, kFallbackSeconds, waves[(h >> 10) % 4], from, from * ratios[(h >> 12) % 5], 0.5f,
                   0.05f + float((h >> 16) % 4) * 0.1f, float((h >> 20) % 3) * 4};
    ToneLayer breath{0, 0.12f, Wave::Noise, 500 + float((h >> 24) % 32) * 100, 300, 0.2f};
    return EffectRecipe{{tone, breath}};
}

// Merges several lambdas into one visitor; a recipe type without a matching lambda fails to
// compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
}  // namespace

SoundRecipe RecipeFor(const SoundBook* book, std::string_view name) {
    // Returns a copy, so the caller does not depend on the book's lifetime.
    if (const SoundRecipe* recipe = book ? book->Find(name) : nullptr) return *recipe;
    return Fallback(name);
}

float RecipeSeconds(const SoundRecipe& recipe) {
    return std::visit(Overloaded{[](const EffectRecipe& r) { return EffectSeconds(r); },
                                 [](const MusicRecipe& r) { return r.seconds; },
                                 [](const VoiceRecipe& r) { return VoiceSeconds(r); }},
                      recipe);
}

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    return std::visit(Overloaded{[](const EffectRecipe& r) { return SynthesiseEffect(r); },
                                 [](const MusicRecipe& r) { return SynthesiseMusic(r); },
                                 [](const VoiceRecipe& r) { return SynthesiseVoice(r); }},
                      recipe);
}

void RegisterClipLengths(AudioSystem& audio, const SoundBook& book) {
    // Measures each recipe without rendering its samples, so even long tracks cost little here.
    for (const auto& [name, recipe] : book.rows()) audio.Register(name, RecipeSeconds(recipe));
}

}  // namespace engine::sdl
