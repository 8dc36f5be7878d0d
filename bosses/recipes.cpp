// The sprites and sounds of the bosses: one row each, the name the game uses, then its recipe.
// A name is in one subsystem's table only; the scene's books refuse a second row.
#include "bosses/recipes.hpp"

#include "engine/palette.hpp"

namespace {
using engine::Effect;
using engine::GlyphSprite;
using engine::Mode;
using engine::Track;
using W = engine::Wave;
using L = engine::ToneLayer;
}  // namespace

void AddBossRecipes(engine::SpriteBook& sprites, engine::SoundBook& sounds) {
    // The player's figure in the talk before a fight.
    sprites.Add({{"scaredBoy", GlyphSprite(U'\U0001F628', engine::palette::kPale)}});
    sounds.Add({
        // Effects.
        {"attackBoss",
         Effect({L{0, 0.18f, W::Noise, 2200, 400, 0.6f}, L{0.02f, 0.22f, W::Saw, 110, 50, 0.45f}})},
        {"losingBoss",
         Effect({L{0, 1.2f, W::Saw, 220, 55, 0.45f, 0.05f, 4}, L{0, 1.0f, W::Noise, 800, 150, 0.2f}})},
        // Effects that scene buttons and animations play on their own sources.
        {"longFingers",
         Effect({L{0, 0.9f, W::Saw, 70, 58, 0.4f, 0.3f, 5}, L{0, 0.9f, W::Noise, 300, 200, 0.2f, 0.3f}})},
        // Music, one dark piece per track.
        {"longfingersAmbience", Track(41.2f, Mode::Locrian, 30, 3.5f, 16)},
        {"longfingersTheme", Track(43.7f, Mode::Locrian, 30, 1.5f, 17)},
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
    });
}
