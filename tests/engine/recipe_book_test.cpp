// The scene's books of named recipes: rows from several tables, one row per name.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/sound_recipes.hpp"
#include "engine/sprite_recipes.hpp"

namespace {

// Names are unique across all Add calls on a book, not just within one table. A repeated name
// throws and leaves the stored row alone, so two subsystems can't silently replace each other's
// recipes.
TEST(RecipeBook, TablesAddRowsAndASecondRowForANameIsRefused) {
    engine::SpriteBook sprites;
    sprites.Add({{"ghost", engine::GlyphSprite(U'\U0001F47B', {1, 1, 1, 1})}, {"bar", engine::PanelSprite(-1, {})}});
    sprites.Add({{"star", engine::ShapeSprite(engine::Shape::Star, {})}});  // another subsystem's table
    // Find returns a pointer that is null for an unknown name, so this check must stop the test
    // before the next line dereferences it.
    ASSERT_NE(sprites.Find("ghost"), nullptr);
    EXPECT_EQ(sprites.Find("ghost")->glyph, U'\U0001F47B');
    EXPECT_EQ(sprites.Find("star")->kind, engine::SpriteRecipe::Kind::Shape);
    EXPECT_EQ(sprites.Find("noSuchSprite"), nullptr);
    EXPECT_EQ(sprites.rows().size(), 3u);
    EXPECT_THROW(sprites.Add({{"ghost", engine::PanelSprite(0, {})}}), std::logic_error);
    EXPECT_EQ(sprites.Find("ghost")->kind, engine::SpriteRecipe::Kind::Glyph) << "the first row stays";

    engine::SoundBook sounds;
    sounds.Add({{"theme", engine::Track(55, engine::Mode::Minor, 30, 2, 1)}, {"voice", engine::Voice(220, 4, 1)}});
    EXPECT_TRUE(std::holds_alternative<engine::MusicRecipe>(*sounds.Find("theme")));
    // The new row is an effect and the stored one a voice, but the name alone decides the clash.
    EXPECT_THROW(sounds.Add({{"voice", engine::Effect({})}}), std::logic_error);
}

}  // namespace
