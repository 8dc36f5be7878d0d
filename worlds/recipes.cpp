// The sprites and sounds of the side worlds: one row each, the name the game uses, then its recipe.
// A name is in one subsystem's table only; the scene's books refuse a second row.
#include "worlds/recipes.hpp"

#include "engine/palette.hpp"

namespace {
using namespace engine::palette;
using engine::GlyphSprite;
using engine::Mode;
using engine::Track;
}  // namespace

void AddWorldRecipes(engine::SpriteBook& sprites, engine::SoundBook& sounds) {
    sprites.Add({
        // The skill tree's own pictures, where no common one says the skill.
        {"skillAngelEye", GlyphSprite(U'\u2609', kPale)},
        {"skillBrain", GlyphSprite(U'\U0001F9E0', kLilac)},
        {"skillKnife", GlyphSprite(U'\U0001F52A', kBone)},
        {"skillDeadTree", GlyphSprite(U'\U0001F333', kBone)},
        {"skillMoneyBag", GlyphSprite(U'\U0001F4B0', kEmber)},
        {"skillBraveHeart", GlyphSprite(U'\u2764', kRust)},
        {"skillDoor", GlyphSprite(U'\U0001F6AA', kLilac)},
        {"skillFinger", GlyphSprite(U'\u261D', kBone)},
        // The side worlds: their skies, tap targets and upgrades, and the hub's ways.
        {"darkWorldSky", GlyphSprite(U'\U0001F311', kBruise)},
        {"darkWorldTarget", GlyphSprite(U'\U0001F441', kLilac)},
        {"monsterWorldSky", GlyphSprite(U'\U0001F525', kBlood)},
        {"monsterWorldHands", GlyphSprite(U'\U0001F450', kRust)},
        {"angelWings", GlyphSprite(U'\U0001F54A', kPale)},
        {"guillotine", GlyphSprite(U'\U0001F52A', kBone)},
        {"witchGallows", GlyphSprite(U'\u2620', kEmber)},
        {"sloth", GlyphSprite(U'\U0001F4A4', kLilac)},
        {"envy", GlyphSprite(U'\U0001F40D', kMoss)},
        {"gluttony", GlyphSprite(U'\U0001F356', kRust)},
        {"wrath", GlyphSprite(U'\U0001F4A2', kBlood)},
        {"limboWay", GlyphSprite(U'\U0001F56F', kEmber)},
        {"arenaWay", GlyphSprite(U'\u2694', kBone)},
    });
    sounds.Add({
        // Music, one dark piece per track.
        {"darkworldTheme", Track(46.2f, Mode::Phrygian, 30, 1.5f, 18)},
        {"monsterworldTheme", Track(51.9f, Mode::Locrian, 30, 1.25f, 19)},
    });
}
