// The achievements' icons: one sprite per row of the table, its glyph in its tint.
#include "companion/achiev_table.hpp"
#include "companion/achiev_views.hpp"

void AddAchievSprites(engine::SpriteBook& sprites) {
    const auto& table = AchievementTable();
    for (int i = 0; i < kAchievCount; ++i) {
        const Achievement& row = table[static_cast<std::size_t>(i)];
        sprites.Add({{AchievIconSprite(i), engine::GlyphSprite(row.glyph, row.tint)}});
    }
}
