// The sprites and sounds of the arena: one row each, the name the game uses, then its recipe.
// A name is in one subsystem's table only; the scene's books refuse a second row.
#include "arena/recipes.hpp"

#include "engine/palette.hpp"

namespace {
using namespace engine::palette;
using engine::GlyphSprite;
using engine::Mode;
using engine::Track;
}  // namespace

void AddArenaRecipes(engine::SpriteBook& sprites, engine::SoundBook& sounds) {
    sprites.Add({
        // The rank cards: the four suits, then the court and the joker.
        {"rankDiamonds", GlyphSprite(U'\u2666', kRust)},
        {"rankSpades", GlyphSprite(U'\u2660', kBone)},
        {"rankHearts", GlyphSprite(U'\u2665', kBlood)},
        {"rankClubs", GlyphSprite(U'\u2663', kLilac)},
        {"rankQueen", GlyphSprite(U'\u265B', kLilac)},
        {"rankJack", GlyphSprite(U'\u265E', kBone)},
        {"rankKing", GlyphSprite(U'\u265A', kEmber)},
        {"rankJoker", GlyphSprite(U'\U0001F0CF', kRust)},
        // Items no common picture says.
        {"itemAxe", GlyphSprite(U'\u2692', kBone)},
        {"itemBoot", GlyphSprite(U'\U0001F462', kBone)},
        {"itemKnife", GlyphSprite(U'\U0001F52A', kPale)},
        {"itemChain", GlyphSprite(U'\u26D3', kBone)},
        {"itemRing", GlyphSprite(U'\U0001F48D', kEmber)},
        {"itemArrow", GlyphSprite(U'\U0001F3F9', kBone)},
        {"itemRobe", GlyphSprite(U'\U0001F458', kBruise)},
        {"itemTooth", GlyphSprite(U'\U0001F432', kBone)},
    });
    sounds.Add({
        // Music, one dark piece per track.
        {"arena1", Track(55.0f, Mode::Phrygian, 24, 0.5f, 30)},
        {"arena2", Track(61.7f, Mode::Locrian, 24, 0.5f, 31)},
        {"arenamenu", Track(65.4f, Mode::Minor, 28, 1.5f, 32)},
        // The masters' fights: lower and quicker than the runs.
        {"arenaBossTheme", Track(36.7f, Mode::Locrian, 26, 0.4f, 33)},
    });
}
