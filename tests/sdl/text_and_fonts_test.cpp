/*
 * Lays out text with the installed fonts and checks where the pieces land, which face draws them
 * and at what size. The fixture opens a session, finds the font files and builds the font cache,
 * in that order; the layout tests then pass rich text through ParseRichText and LayoutText and
 * measure the pieces. The remaining tests cover the glyphs that sprites need, the limit on cached
 * text textures, and the coverage of drawn shapes, which needs no fonts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/sdl/fonts.hpp"
#include "engine/sdl/sdl_session.hpp"
#include "engine/sdl/sprites.hpp"
#include "engine/sdl/text_cache.hpp"
#include "engine/sdl/text_layout.hpp"
#include "tests/sdl/game_books.hpp"

namespace {
using namespace engine;
using namespace engine::sdl;

const SpriteBook& GameSprites() { return sdl_test::Books().sprites; }

// Members are destroyed in reverse order, so the font cache goes before the session it was opened
// under. The files and the cache are optional because they can only be filled once the session is
// known to work.
class WithFonts : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here also keeps the test body from running, so the tests can use the
        // files and fonts without checking them.
        ASSERT_TRUE(session.ok()) << session.error();
        std::string error;
        files = FindFonts(error);
        ASSERT_TRUE(files) << error;
        fonts.emplace(*files);
    }
    // The width in canvas units: the fixed cell where the piece has one, otherwise the measured
    // pixels times the piece's scale. 50 pixels at scale 2 are 100 units.
    float Width(const PlacedText& p) {
        int w = 0, h = 0;
        TTF_SizeUTF8(p.font, p.text.c_str(), &w, &h);
        return p.cellWidth > 0 ? p.cellWidth : w * p.scale;
    }
    // The number of distinct tops is the number of lines. Rounding lets pieces of one line differ
    // by a fraction: 99.8 and 100.2 both count as 100.
    std::set<float> LineTops(const TextLayout& l) {
        std::set<float> ys;
        for (const PlacedText& p : l.pieces) ys.insert(std::round(p.y));
        return ys;
    }

    SdlSession session{true};
    std::optional<FontFiles> files;
    std::optional<FontCache> fonts;
};

TEST_F(WithFonts, FindsTheDebianFacesOrSaysWhatToInstall) {
    EXPECT_NE(files->sans.find("DejaVuSans.ttf"), std::string::npos) << files->sans;
    EXPECT_NE(files->mono.find("Mono"), std::string::npos) << files->mono;
    EXPECT_NE(files->symbol.find("Symbola"), std::string::npos) << files->symbol;
    std::string error;
    // Searching only a folder that does not exist must fail, with a message naming the package to
    // install.
    EXPECT_FALSE(FindFonts(error, {"/nonexistent-fonts"}));
    EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
}

TEST_F(WithFonts, WrapsWithinTheBoxAndAligns) {
    const Rect box{100, 100, 300, 400};
    std::vector<TextRun> runs = ParseRichText("one two three four five six seven eight");
    TextLayout left = LayoutText(runs, {FontFace::Sans, 40, Color::White(), TextAlign::TopLeft, true}, box, *fonts, 1);
    EXPECT_GE(LineTops(left).size(), 3u);
    // Half a unit of slack on each side allows for rounding in the measured widths.
    for (const PlacedText& p : left.pieces) {
        EXPECT_GE(p.x, box.x - 0.5f) << p.text;
        EXPECT_LE(p.x + Width(p), box.x + box.w + 0.5f) << p.text;
    }
    TextLayout right = LayoutText(runs, {FontFace::Sans, 40, Color::White(), TextAlign::TopRight, true}, box, *fonts, 1);
    const PlacedText& last = right.pieces.back();
    // Aligned right, the last word must end at the box's right edge, 100 + 300 = 400.
    EXPECT_NEAR(last.x + Width(last), box.x + box.w, 1);

    // The same words needed at least three lines above; with wrapping off they stay on one, even
    // though they are wider than the box.
    TextLayout oneLine = LayoutText(runs, {FontFace::Sans, 40, Color::White(), TextAlign::Left, false}, box, *fonts, 1);
    EXPECT_EQ(LineTops(oneLine).size(), 1u);
    TextLayout broken = LayoutText(ParseRichText("first\nsecond"), {}, box, *fonts, 1);
    EXPECT_EQ(LineTops(broken).size(), 2u);
}

TEST_F(WithFonts, MonospaceCellsAndSymbolFallback) {
    const Rect box{100, 100, 800, 200};
    TextLayout mono =
        LayoutText(ParseRichText("<mspace=30px>123</mspace>"), {FontFace::Sans, 40, Color::White(), TextAlign::TopLeft, true},
                   box, *fonts, 1);
    ASSERT_EQ(mono.pieces.size(), 3u);
    // Each character is a piece of its own, placed by the cell and not by its glyph's width: 100,
    // 130, 160.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(mono.pieces[size_t(i)].x, 100 + 30 * i, 0.01f);

    // A ghost is not in the sans face: it comes from the symbol font.
    TextLayout mixed = LayoutText(ParseRichText("Boo \xF0\x9F\x91\xBB"), {}, box, *fonts, 1);
    ASSERT_EQ(mixed.pieces.size(), 2u);
    EXPECT_NE(mixed.pieces[0].font, mixed.pieces[1].font);
    EXPECT_TRUE(TTF_GlyphIsProvided32(mixed.pieces[1].font, 0x1F47B));
}

// A word is drawn at the size its face rendered it: one stretched by the size's rounding is
// resampled and reads lighter than its neighbours, long words most of all.
TEST_F(WithFonts, EveryWordIsDrawnAtTheSizeItWasRendered) {
    const std::vector<TextRun> runs = ParseRichText("O seu progresso, as suas configura\u00E7\u00F5es e o nome");
    // Most of these products are not whole pixel sizes: 39.6 * 0.5 is 19.8 and 34 * 0.37 is 12.58,
    // while 44 * 0.5 is exactly 22. The fractional ones are where rounding could stretch a word.
    struct Case {
        float size, pixelsPerCanvas;
    } cases[] = {{39.6f, 0.5f}, {44, 0.5f}, {34, 0.37f}, {39.6f, 1}, {58, 0.75f}};
    for (const Case& c : cases) {
        TextLayout l = LayoutText(runs, {FontFace::Sans, c.size, Color::White(), TextAlign::TopLeft, true},
                                  {0, 0, 2000, 400}, *fonts, c.pixelsPerCanvas);
        ASSERT_FALSE(l.pieces.empty());
        for (const PlacedText& p : l.pieces) {
            int w = 0, h = 0;
            TTF_SizeUTF8(p.font, p.text.c_str(), &w, &h);
            // Converted back to output pixels, the width must equal what the font measures, so the
            // piece's scale has to undo the canvas scale exactly: at 0.5 it must be 2.
            EXPECT_NEAR(Width(p) * c.pixelsPerCanvas, float(w), 0.01f)
                << p.text << " at " << c.size << " and " << c.pixelsPerCanvas << " output pixels per canvas pixel";
        }
    }
}

TEST_F(WithFonts, EverySpriteGlyphIsInTheSymbolFont) {
    TTF_Font* symbol = fonts->Get(FontFace::Symbol, false, false, 64);
    ASSERT_NE(symbol, nullptr);
    for (const auto& [name, recipe] : GameSprites().rows())
        if (recipe.kind == SpriteRecipe::Kind::Glyph) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(symbol, recipe.glyph)) << name;
        }
}

// Each frame asks for one lasting string and ten new ones, 201 different texts over 20 frames
// against a limit of 16. The cache has to evict, but not what the current frame has already asked
// for.
TEST_F(WithFonts, TextCacheStaysBoundedAndKeepsWhatTheFrameDraws) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        // The inner block ends the cache's life before the renderer that made its textures is
        // destroyed.
        TextCache cache(renderer, 16);
        TTF_Font* font = fonts->Get(FontFace::Sans, false, false, 20);
        for (int frame = 0; frame < 20; ++frame) {
            const TextCache::Entry* kept = cache.Get(font, "sanity");
            ASSERT_NE(kept, nullptr);
            for (int i = 0; i < 10; ++i) cache.Get(font, std::to_string(frame * 10 + i));  // a ticking counter
            // Entries in use may push the cache past its limit for a while, by no more than the
            // ten counter strings: 26 at most.
            EXPECT_LE(cache.size(), 16u + 10u);
            // The pointer from the start of the frame is read again after ten more requests, so it
            // must still be valid here.
            EXPECT_EQ(cache.Get(font, "sanity")->texture, kept->texture) << "evicted while in use";
            cache.NextFrame();
        }
        EXPECT_EQ(cache.Get(font, ""), nullptr);  // nothing to draw
    }
    // The renderer draws into the surface, so it is destroyed first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TEST(Sprites, ShapesCoverTheirBodyNotTheirCorners) {
    struct Case {
        Shape shape;
        // Positions are fractions of the shape's square. The ring is probed near its top edge, at
        // 0.09, because its centre is empty, and the crescent left of the middle, where its body
        // is.
        float inX, inY;
    } cases[] = {{Shape::Circle, 0.5f, 0.5f}, {Shape::Ring, 0.5f, 0.09f}, {Shape::Heart, 0.5f, 0.6f},
                 {Shape::Star, 0.5f, 0.5f},   {Shape::Diamond, 0.5f, 0.5f}, {Shape::Crescent, 0.2f, 0.5f}};
    for (const Case& c : cases) {
        EXPECT_GT(ShapeCoverage(c.shape, c.inX, c.inY), 0.5f) << int(c.shape);
        EXPECT_EQ(ShapeCoverage(c.shape, 0.02f, 0.02f), 0.0f) << int(c.shape);
    }
    EXPECT_EQ(ShapeCoverage(Shape::Ring, 0.5f, 0.5f), 0.0f);
    EXPECT_EQ(GameSprites().Find("noSuchSprite"), nullptr);
}

}  // namespace
