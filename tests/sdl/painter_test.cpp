// A frame painted in place over the last one shows the same pixels as the frame painted whole.
#include <gtest/gtest.h>

#include <cstring>

#include "bosses/boss_fight_manager.hpp"
#include "engine/sdl/fonts.hpp"
#include "engine/sdl/renderer.hpp"
#include "engine/sdl/sdl_session.hpp"
#include "tests/app/game_fixture.hpp"
#include "tests/sdl/software_target.hpp"

namespace {
using namespace engine::sdl;

// Pixels that differ between two surfaces of the same size.
int Differences(const SDL_Surface& a, const SDL_Surface& b) {
    int count = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* ra = static_cast<const Uint32*>(a.pixels) + y * a.pitch / 4;
        const auto* rb = static_cast<const Uint32*>(b.pixels) + y * b.pitch / 4;
        for (int x = 0; x < a.w; ++x) count += ra[x] != rb[x];
    }
    return count;
}

class PaintInPlace : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(sdl.ok()) << sdl.error();
        std::string error;
        files = FindFonts(error);
        ASSERT_TRUE(files) << error;
        fonts.emplace(*files);
        kept.emplace(kept_.renderer, *fonts);
    }

    // Paints the frame in place on the kept target and whole on a fresh one; returns the pixels
    // that differ and the share of the target painted in place.
    std::pair<int, double> PaintBoth() {
        const std::vector<SDL_Rect>& painted = kept->Draw(scene(), true);
        SDL_RenderFlush(kept_.renderer);
        double area = 0;
        for (const SDL_Rect& r : painted) area += double(r.w) * r.h;
        sdl_test::SoftwareTarget whole{540, 960};
        {
            FontCache freshFonts(*files);  // text textures are keyed by their font's address
            Renderer fresh(whole.renderer, freshFonts);
            fresh.Draw(scene());
            SDL_RenderFlush(whole.renderer);
        }
        return {Differences(*kept_.surface, *whole.surface), area / (540.0 * 960.0)};
    }

    SdlSession sdl{true};
    std::optional<FontFiles> files;
    std::optional<FontCache> fonts;
    sdl_test::SoftwareTarget kept_{540, 960};
    std::optional<Renderer> kept;
};

TEST_F(PaintInPlace, ShowsWhatAWholePaintShowsWhileTheScreenMoves) {
    Seconds(2);  // past the screen's fade-in, which changes every pixel
    auto [first, firstArea] = PaintBoth();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(firstArea, 1.0);  // nothing to build on: the whole target
    double idleArea = 0;
    for (int frame = 0; frame < 40; ++frame) {
        // Taps on the boy bring floating numbers and effects; the rest of the time he idles.
        if (frame % 10 == 3) Tap("Click");
        else Frames(1);
        auto [wrong, area] = PaintBoth();
        EXPECT_EQ(wrong, 0) << "frame " << frame;
        if (frame < 3) idleArea = std::max(idleArea, area);
    }
    EXPECT_LT(idleArea, 0.5) << "an idle frame paints only what moves";

    kept->Invalidate();  // the pixels were lost: all of it again
    auto [after, afterArea] = PaintBoth();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(afterArea, 1.0);
}

TEST_F(PaintInPlace, ShowsWhatAWholePaintShowsAcrossScreensAndScrolling) {
    FriendAtRest();
    for (const char* screen : {"upgrade", "monster", "bravery", "diary", "main"}) {
        game().ChangeTabs(screen);
        for (int frame = 0; frame < 6; ++frame) {  // the screen fading in, its lists scrolled
            if (frame >= 3)
                for (engine::ScrollView* view : scene().FindObjectsOfType<engine::ScrollView>()) view->ScrollBy(37);
            Frames(2);
            EXPECT_EQ(PaintBoth().first, 0) << screen << ", frame " << frame;
        }
    }
}

// The boss breathes and sways, drawn from turned copies placed on whole pixels: most frames
// repaint nothing of it, and every frame shows what a whole paint shows.
TEST_F(PaintInPlace, ShowsWhatAWholePaintShowsWhileABossSways) {
    FriendAtRest();
    data().longFingerisAlive = true;
    scene().FindObjectOfType<BossFightManager>()->ReturnButton("longfingers");
    Seconds(1);
    PaintBoth();
    int quiet = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        auto [wrong, area] = PaintBoth();
        EXPECT_EQ(wrong, 0) << "frame " << frame;
        quiet += area < 0.05;
    }
    EXPECT_GE(quiet, 20) << "most frames repaint no more than the bars and the timer";
}

}  // namespace
