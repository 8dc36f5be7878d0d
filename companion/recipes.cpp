// The sprites and sounds of the companion: one row each, the name the game uses, then its recipe.
// A name is in one subsystem's table only; the scene's books refuse a second row.
#include "companion/recipes.hpp"

#include "companion/achiev_views.hpp"

#include "engine/palette.hpp"

namespace {
using namespace engine::palette;
using engine::Effect;
using engine::GlyphSprite;
using engine::Voice;
using W = engine::Wave;
using L = engine::ToneLayer;
}  // namespace

void AddCompanionRecipes(engine::SpriteBook& sprites, engine::SoundBook& sounds) {
    AddAchievSprites(sprites);
    // The portraits of the Friend's panel, by their place in its list: the Friend's faces, the
    // Dreadlings, the boy, the Friend unmasked, the arena's bosses. No two look alike.
    sprites.Add({
        {"friendPortrait00", GlyphSprite(U'\U0001F441', kLilac)},  // watching
        {"friendPortrait01", GlyphSprite(U'\U0001F440', kPale)},   // glancing
        {"friendPortrait02", GlyphSprite(U'\U0001F31A', kLilac)},  // a dark moon's smile
        {"friendPortrait03", GlyphSprite(U'\U0001F642', kLilac)},  // kind
        {"friendPortrait04", GlyphSprite(U'\U0001F60A', kLilac)},  // warm
        {"friendPortrait05", GlyphSprite(U'\U0001F610', kLilac)},  // plain
        {"friendPortrait06", GlyphSprite(U'\U0001F60F', kLilac)},  // knowing
        {"friendPortrait07", GlyphSprite(U'\U0001F608', kBruise)}, // pleased with itself
        {"friendPortrait08", GlyphSprite(U'\U0001F60C', kLilac)},  // calm
        {"friendPortrait09", GlyphSprite(U'\U0001F609', kLilac)},  // sly
        {"friendPortrait10", GlyphSprite(U'\U0001F47B', kLilac)},  // floating near
        {"friendPortrait11", GlyphSprite(U'\U0001F318', kBone)},   // the waning moon
        {"friendPortrait12", GlyphSprite(U'\U0001F62E', kLilac)},  // startled
        {"friendPortrait13", GlyphSprite(U'\U0001F614', kLilac)},  // sorry
        {"friendPortrait14", GlyphSprite(U'\U0001F601', kLilac)},  // grinning
        {"friendPortrait15", GlyphSprite(U'\U0001F590', kBone)},   // Longfingers
        {"friendPortrait16", GlyphSprite(U'\U0001F33E', kEmber)},  // the Scarecrow
        {"friendPortrait17", GlyphSprite(U'\U0001F9D9', kMoss)},   // Morgana
        {"friendPortrait18", GlyphSprite(U'\U0001F9DB', kBlood)},  // Dracula
        {"friendPortrait19", GlyphSprite(U'\U0001F3DA', kBone)},   // Edward Woods
        {"friendPortrait20", GlyphSprite(U'\u231B', kEmber)},      // Fate
        {"friendPortrait21", GlyphSprite(U'\U0001F6AA', kRust)},   // Sabrina
        {"friendPortrait22", GlyphSprite(U'\U0001F408', kMoss)},   // Meow
        {"friendPortrait23", GlyphSprite(U'\U0001F409', kMoss)},   // the Hydra
        {"friendPortrait24", GlyphSprite(U'\u265E', kRust)},       // the Hellknight
        {"friendPortrait25", GlyphSprite(U'\U0001F507', kPale)},   // Silence
        {"friendPortrait26", GlyphSprite(U'\U0001F465', kPale)},   // Reflex
        {"friendPortrait27", GlyphSprite(U'\U0001F628', kPale)},   // the boy
        {"friendPortrait28", GlyphSprite(U'\U0001F479', kBlood)},  // the Friend unmasked
        {"friendPortrait29", GlyphSprite(U'\U0001F480', kBlood)},
        {"friendPortrait30", GlyphSprite(U'\U0001F3AD', kLilac)},
        {"friendPortrait31", GlyphSprite(U'\U0001F573', kBruise)},
        {"friendPortrait32", GlyphSprite(U'\U0001F636', kLilac)},
        {"friendPortrait33", GlyphSprite(U'\U0001F464', kBruise)},
        {"friendPortrait34", GlyphSprite(U'\U0001F32A', kPale)},   // Saci
        {"friendPortrait35", GlyphSprite(U'\U0001F45D', kBone)},   // Bag Head
        {"friendPortrait36", GlyphSprite(U'\U0001F451', kEmber)},  // the Ruler
        {"friendPortrait37", GlyphSprite(U'\U0001F444', kBlood)},  // Kuchisake-onna
        {"friendPortrait38", GlyphSprite(U'\u2695', kMoss)},       // the Plague Doctor
        {"friendPortrait39", GlyphSprite(U'\u2697', kEmber)},      // the Alchemist
        {"friendPortrait40", GlyphSprite(U'\U0001F47A', kRust)},   // Oni
        {"friendPortrait41", GlyphSprite(U'\U0001F631', kLilac)},  // Drekavac
        {"friendPortrait42", GlyphSprite(U'\U0001F419', kBruise)}, // the Kraken
        {"friendPortrait43", GlyphSprite(U'\U0001F40E', kRust)},   // the Headless Mule
    });
    sounds.Add({
        // Effects.
        {"achiev",
         Effect({L{0, 0.5f, W::Sine, 392, 392, 0.4f, 0.01f}, L{0.09f, 0.5f, W::Sine, 494, 494, 0.4f, 0.01f},
                 L{0.18f, 0.5f, W::Sine, 587, 587, 0.4f, 0.01f},
                 L{0.27f, 0.7f, W::Sine, 784, 784, 0.4f, 0.01f}})},
        // The Friend's voice.
        {"amigovoz01", Voice(230, 4, 41)},
        {"amigovoz02", Voice(210, 5, 42)},
        {"amigovoz03", Voice(250, 3, 43)},
        {"amigovoz04", Voice(195, 6, 44)},
        {"amigovoz05", Voice(240, 5, 45)},
        {"amigovoz06", Voice(220, 7, 46)},
    });
}
