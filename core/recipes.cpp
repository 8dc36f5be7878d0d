// The sprites and sounds of the core: one row each, the name the game uses, then its recipe.
// A name is in one subsystem's table only; the scene's books refuse a second row.
#include "core/recipes.hpp"

#include "engine/palette.hpp"

namespace {
using namespace engine::palette;
using engine::Effect;
using engine::GlyphSprite;
using engine::Mode;
using engine::PanelSprite;
using engine::Shape;
using engine::ShapeSprite;
using engine::Track;
using W = engine::Wave;
using L = engine::ToneLayer;
}  // namespace

// Fills both books in one call, and the names are the only link between a row and its users:
// RandomUpgrade, for example, plays "openShop", "buy" and "close" by string, so renaming a row
// means changing those strings too, and the compiler will not point them out. Sprites and sounds
// are separate books, which is why "crow" and "close" can each stand once in both. A glyph row
// takes a single U'' character, which holds exactly one code point, so a symbol built from several
// joined code points cannot be written as such a row.
void AddCoreRecipes(engine::SpriteBook& sprites, engine::SoundBook& sounds) {
    sprites.Add({
        // Procedural shapes.
        {"circle", ShapeSprite(Shape::Circle, kPale)},
        {"ring", ShapeSprite(Shape::Ring, kPale)},
        {"dot", ShapeSprite(Shape::Dot, kPale)},
        {"heart", ShapeSprite(Shape::Heart, kRust)},
        {"star", ShapeSprite(Shape::Star, kEmber)},
        {"diamond", ShapeSprite(Shape::Diamond, kLilac)},
        {"crescent", ShapeSprite(Shape::Crescent, kBone)},
        {"panel", PanelSprite(0, kAsh)},
        {"roundedRect", PanelSprite(28, kAsh)},
        {"card", PanelSprite(20, kBruise)},
        {"bar", PanelSprite(-1, kBlood)},
        {"barBack", PanelSprite(-1, kAsh)},
        // Creatures and the dead.
        {"ghost", GlyphSprite(U'\U0001F47B', kPale)},
        {"skull", GlyphSprite(U'\U0001F480', kBone)},
        {"skullBones", GlyphSprite(U'\u2620', kBone)},
        {"bat", GlyphSprite(U'\U0001F987', kLilac)},
        {"spider", GlyphSprite(U'\U0001F577', kLilac)},
        {"web", GlyphSprite(U'\U0001F578', kBone)},
        {"vampire", GlyphSprite(U'\U0001F9DB', kBlood)},
        {"zombie", GlyphSprite(U'\U0001F9DF', kMoss)},
        {"witch", GlyphSprite(U'\U0001F9D9', kLilac)},
        {"devil", GlyphSprite(U'\U0001F608', kRust)},
        {"imp", GlyphSprite(U'\U0001F47F', kBlood)},
        {"ogre", GlyphSprite(U'\U0001F479', kRust)},
        {"goblin", GlyphSprite(U'\U0001F47A', kBlood)},
        {"alien", GlyphSprite(U'\U0001F47D', kMoss)},
        {"pumpkin", GlyphSprite(U'\U0001F383', kRust)},
        {"cat", GlyphSprite(U'\U0001F408', kLilac)},
        {"crow", GlyphSprite(U'\U0001F426', kBone)},
        {"rat", GlyphSprite(U'\U0001F400', kBone)},
        {"snake", GlyphSprite(U'\U0001F40D', kMoss)},
        {"wolf", GlyphSprite(U'\U0001F43A', kBone)},
        {"dragon", GlyphSprite(U'\U0001F409', kMoss)},
        {"hand", GlyphSprite(U'\U0001F590', kBone)},
        {"eye", GlyphSprite(U'\U0001F441', kRust)},
        {"eyes", GlyphSprite(U'\U0001F440', kPale)},
        {"mask", GlyphSprite(U'\U0001F3AD', kPale)},
        {"knight", GlyphSprite(U'\u265E', kBone)},
        {"sheaf", GlyphSprite(U'\U0001F33E', kEmber)},
        // Things of the night.
        {"moon", GlyphSprite(U'\U0001F319', kBone)},
        {"candle", GlyphSprite(U'\U0001F56F', kEmber)},
        {"coffin", GlyphSprite(U'\u26B0', kBruise)},
        {"urn", GlyphSprite(U'\u26B1', kBone)},
        {"house", GlyphSprite(U'\U0001F3DA', kLilac)},
        {"church", GlyphSprite(U'\u26EA', kBone)},
        {"wiltedRose", GlyphSprite(U'\U0001F940', kBlood)},
        {"mushroom", GlyphSprite(U'\U0001F344', kRust)},
        {"tree", GlyphSprite(U'\U0001F332', kMoss)},
        {"leaf", GlyphSprite(U'\U0001F342', kRust)},
        {"cross", GlyphSprite(U'\u271D', kBone)},
        {"pentagram", GlyphSprite(U'\u26E4', kBlood)},
        {"ankh", GlyphSprite(U'\u2625', kEmber)},
        {"crystalBall", GlyphSprite(U'\U0001F52E', kLilac)},
        {"potion", GlyphSprite(U'\u2697', kMoss)},
        {"hourglass", GlyphSprite(U'\u231B', kBone)},
        {"clock", GlyphSprite(U'\U0001F570', kBone)},
        {"book", GlyphSprite(U'\U0001F4D6', kBone)},
        {"scroll", GlyphSprite(U'\U0001F4DC', kBone)},
        {"key", GlyphSprite(U'\U0001F511', kEmber)},
        {"lock", GlyphSprite(U'\U0001F512', kBone)},
        {"dagger", GlyphSprite(U'\U0001F5E1', kBone)},
        {"swords", GlyphSprite(U'\u2694', kBone)},
        {"shield", GlyphSprite(U'\U0001F6E1', kBone)},
        {"gem", GlyphSprite(U'\U0001F48E', kLilac)},
        {"clover", GlyphSprite(U'\U0001F340', kMoss)},
        {"bomb", GlyphSprite(U'\U0001F4A3', kRust)},
        {"grapes", GlyphSprite(U'\U0001F347', kLilac)},
        {"fire", GlyphSprite(U'\U0001F525', kRust)},
        {"lightning", GlyphSprite(U'\u26A1', kEmber)},
        {"drop", GlyphSprite(U'\U0001F4A7', kBlood)},
        {"brokenHeart", GlyphSprite(U'\U0001F494', kBlood)},
        {"sparkles", GlyphSprite(U'\u2728', kEmber)},
        {"trophy", GlyphSprite(U'\U0001F3C6', kEmber)},
        {"medal", GlyphSprite(U'\U0001F3C5', kEmber)},
        {"gift", GlyphSprite(U'\U0001F381', kRust)},
        {"bell", GlyphSprite(U'\U0001F514', kEmber)},
        // Interface icons.
        {"tapHint", GlyphSprite(U'\U0001F446', kPale)},
        {"gear", GlyphSprite(U'\u2699', kPale)},
        {"music", GlyphSprite(U'\U0001F3B5', kPale)},
        {"speaker", GlyphSprite(U'\U0001F50A', kPale)},
        {"mute", GlyphSprite(U'\U0001F507', kPale)},
        {"close", GlyphSprite(U'\u2716', kPale)},
        {"check", GlyphSprite(U'\u2714', kMoss)},
        {"plus", GlyphSprite(U'\u271A', kPale)},
        {"arrowLeft", GlyphSprite(U'\u2190', kPale)},
        {"arrowRight", GlyphSprite(U'\u2192', kPale)},
        {"arrowUp", GlyphSprite(U'\u2191', kPale)},
        {"arrowDown", GlyphSprite(U'\u2193', kPale)},
    });
    // An effect is a list of layers and may have one, as "paper" does, or several, as "buy03" does
    // with three. The values in a layer go by position, so their order matters, and a layer that
    // stops early, such as those of "tap", leaves the remaining members at their defaults. Some
    // rows belong together and are best changed together: "next" and "previous" swap the same
    // pairs of values (330, 660 against 660, 330, and 1500, 3000 against 3000, 1500), while
    // "woosh" and "woosh2" are the same recipe under two names.
    sounds.Add({
        // Effects.
        {"tap", Effect({L{0, 0.09f, W::Sine, 190, 85, 0.8f}, L{0, 0.03f, W::Noise, 900, 300, 0.3f}})},
        {"buy",
         Effect({L{0, 0.1f, W::Triangle, 440, 440, 0.6f}, L{0.08f, 0.18f, W::Triangle, 659, 659, 0.6f}})},
        {"buy02",
         Effect({L{0, 0.1f, W::Triangle, 392, 392, 0.6f}, L{0.08f, 0.2f, W::Triangle, 587, 587, 0.6f}})},
        {"buy03", Effect({L{0, 0.08f, W::Square, 330, 330, 0.3f}, L{0.07f, 0.08f, W::Square, 494, 494, 0.3f},
                          L{0.14f, 0.2f, W::Square, 659, 659, 0.3f}})},
        {"buy04",
         Effect({L{0, 0.3f, W::Sine, 523, 523, 0.5f, 0.01f}, L{0.1f, 0.3f, W::Sine, 784, 784, 0.5f, 0.01f},
                 L{0.2f, 0.5f, W::Sine, 1046, 1046, 0.5f, 0.01f}})},
        {"negative",
         Effect({L{0, 0.14f, W::Square, 165, 130, 0.35f}, L{0.13f, 0.22f, W::Square, 140, 105, 0.35f}})},
        {"next", Effect({L{0, 0.2f, W::Sine, 330, 660, 0.6f}, L{0, 0.2f, W::Noise, 1500, 3000, 0.1f}})},
        {"previous", Effect({L{0, 0.2f, W::Sine, 660, 330, 0.6f}, L{0, 0.2f, W::Noise, 3000, 1500, 0.1f}})},
        {"openShop", Effect({L{0, 0.5f, W::Saw, 85, 140, 0.3f, 0.3f, 7},
                             L{0.05f, 0.4f, W::Noise, 500, 900, 0.15f, 0.4f}})},
        {"close", Effect({L{0, 0.13f, W::Sine, 520, 240, 0.55f}, L{0, 0.05f, W::Noise, 1200, 600, 0.2f}})},
        {"clickUI",
         Effect({L{0, 0.04f, W::Triangle, 880, 820, 0.5f}, L{0, 0.02f, W::Noise, 3200, 3200, 0.2f}})},
        {"paper", Effect({L{0, 0.25f, W::Noise, 2600, 1200, 0.5f, 0.3f}})},
        {"closePaper", Effect({L{0, 0.18f, W::Noise, 1400, 3600, 0.5f, 0.2f}})},
        {"worldTransition",
         Effect({L{0, 1.0f, W::Noise, 200, 2200, 0.4f, 0.5f}, L{0, 1.0f, W::Sine, 55, 110, 0.5f, 0.5f}})},
        {"woosh", Effect({L{0, 0.35f, W::Noise, 400, 2400, 0.6f, 0.45f}})},
        {"woosh2", Effect({L{0, 0.35f, W::Noise, 400, 2400, 0.6f, 0.45f}})},
        // Effects that scene buttons and animations play on their own sources.
        {"click", Effect({L{0, 0.03f, W::Triangle, 1000, 950, 0.5f}})},
        {"click02", Effect({L{0, 0.035f, W::Triangle, 760, 700, 0.5f}})},
        {"click03", Effect({L{0, 0.03f, W::Square, 1250, 1150, 0.25f}})},
        {"unlock",
         Effect({L{0, 0.08f, W::Noise, 3000, 3000, 0.3f}, L{0.06f, 0.3f, W::Sine, 587, 880, 0.5f}})},
        {"back", Effect({L{0, 0.12f, W::Triangle, 600, 300, 0.5f}})},
        {"pageTurn", Effect({L{0, 0.3f, W::Noise, 1800, 900, 0.5f, 0.35f}})},
        {"crow", Effect({L{0, 0.22f, W::Saw, 950, 700, 0.35f, 0.1f, 18},
                         L{0.3f, 0.26f, W::Saw, 900, 640, 0.35f, 0.1f, 18}})},
        {"batWings", Effect({L{0, 0.06f, W::Noise, 700, 500, 0.5f}, L{0.1f, 0.06f, W::Noise, 700, 500, 0.5f},
                             L{0.2f, 0.06f, W::Noise, 700, 500, 0.5f}})},
        // Music, one dark piece per track.
        {"mainmenuTheme", Track(55.0f, Mode::Minor, 32, 2.5f, 11)},
        {"tutorialTheme", Track(65.4f, Mode::Dorian, 32, 2.0f, 12)},
        {"mainTheme01", Track(55.0f, Mode::Phrygian, 32, 2.0f, 13)},
        {"mainTheme02", Track(61.7f, Mode::Minor, 32, 1.75f, 14)},
        {"mainTheme03", Track(49.0f, Mode::Dorian, 32, 2.25f, 15)},
    });
}
