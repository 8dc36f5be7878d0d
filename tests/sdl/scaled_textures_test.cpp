// A picture scaled once and copied pixel for pixel shows what SDL's scaled copy shows; one tinted
// and turned once shows what SDL's tinted triangles show.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/sdl/scaled_textures.hpp"
#include "engine/sdl/sdl_session.hpp"
#include "tests/sdl/software_target.hpp"

namespace {
using namespace engine::sdl;

// Each comparison draws into two of these, one for SDL's direct drawing and one for the cached
// copy. A texture belongs to the renderer that made it, so each target makes a picture of its own.
struct Target : sdl_test::SoftwareTarget {
    Target() : SoftwareTarget(96, 96) {}

    // A picture with coverage in alpha and colour that varies across it, as text and sprites have.
    SDL_Texture* Picture(SDL_ScaleMode mode) {
        // The surface is needed only until the texture has been made from it, and the deleter
        // frees it on return.
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s{
            SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
        // Alpha rises with x, red falls with y, green is a one-pixel checkerboard and blue is
        // constant. At x 10, y 20 that is alpha 40, red 155, green 0, blue 128. The checkerboard
        // makes a wrongly picked source pixel show at once. The pitch is in bytes, hence the
        // division by 4.
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                    Uint32((x * 4) << 24 | (255 - y * 5) << 16 | ((x ^ y) & 1 ? 255 : 0) << 8 | 128);
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s.get());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, mode);
        SDL_SetTextureColorMod(t, 10, 20, 30);  // left over from another drawing: not part of the picture
        return t;
    }
    // Grey rather than black, so that an error in alpha shows both where the picture is darker
    // than the background and where it is lighter.
    void Clear() {
        SDL_SetRenderDrawColor(renderer, 90, 90, 90, 255);
        SDL_RenderClear(renderer);
    }
};

// Shifts 0, 8 and 16 reach the three colour channels of an RGBA32 pixel on a little-endian
// machine; alpha, at 24, is not compared. For example 0xFF1E140A with shift 8 gives 0x14, which is
// 20.
int Channel(Uint32 p, int shift) { return int(p >> shift & 0xFF); }

TEST(ScaledTextures, ACopyOfTheScaledPictureShowsTheScaledCopy) {
    SdlSession sdl{true};
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    const SDL_Rect part{8, 4, 48, 40};
    // The 48 x 40 part is shrunk to 37 x 23 and enlarged to 90 x 88, in both filters. Both
    // destinations lie inside the 96 x 96 target.
    for (SDL_ScaleMode mode : {SDL_ScaleModeNearest, SDL_ScaleModeLinear})
        for (SDL_Rect dest : {SDL_Rect{5, 7, 37, 23}, SDL_Rect{3, 2, 90, 88}}) {
            Target direct, once;
            SDL_Texture* a = direct.Picture(mode);
            SDL_Texture* b = once.Picture(mode);
            direct.Clear();
            once.Clear();
            // Only the direct texture gets the real tint here. The other keeps the leftover 10,
            // 20, 30, so a scaled copy that took it in would come out far too dark.
            SDL_SetTextureColorMod(a, 200, 100, 50);
            SDL_SetTextureAlphaMod(a, 180);
            SDL_RenderCopy(direct.renderer, a, &part, &dest);
            ScaledTextures scaled(once.renderer);
            SDL_Texture* copy = scaled.Get(b, part, dest.w, dest.h);
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(scaled.Get(b, part, dest.w, dest.h), copy) << "made once";
            SDL_SetTextureColorMod(copy, 200, 100, 50);
            SDL_SetTextureAlphaMod(copy, 180);
            // Source and destination have the same size, so this copy does no scaling of its own.
            const SDL_Rect whole{0, 0, dest.w, dest.h};
            SDL_RenderCopy(once.renderer, copy, &whole, &dest);
            // SDL queues render commands, and At reads the surface's memory directly, so both
            // queues must be flushed first.
            SDL_RenderFlush(direct.renderer);
            SDL_RenderFlush(once.renderer);
            int worst = 0;
            for (int y = 0; y < 96; ++y)
                for (int x = 0; x < 96; ++x)
                    for (int shift : {0, 8, 16})
                        worst = std::max(worst, std::abs(Channel(direct.At(x, y), shift) - Channel(once.At(x, y), shift)));
            // The limit is on the largest difference in any one channel, out of 255, which leaves
            // room for rounding.
            EXPECT_LE(worst, 2) << "mode " << mode << ", " << dest.w << "x" << dest.h;
            SDL_DestroyTexture(a);
            SDL_DestroyTexture(b);
        }
}

TEST(ScaledTextures, ATurnedTintedCopyShowsWhatTheTintedTrianglesShow) {
    SdlSession sdl{true};
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    const SDL_Rect part{8, 4, 48, 40};
    const SDL_Color tint{200, 120, 60, 230};
    for (bool mirrored : {false, true})
        for (int turns : {3, -7}) {
            const int w = 70, h = 58;
            // A corner lies half the diagonal from the centre, so one step moves it about one
            // pixel along its arc. Here the diagonal is about 90.9 and the step 0.022 radians; 3
            // turns are about 3.8 degrees and -7 about -8.8.
            const float step = 2 / std::hypot(float(w), float(h)), radians = float(turns) * step;
            const SDL_Point size = ScaledTextures::TurnedSize(w, h, radians);
            // This is the middle of the rectangle at (10, 12) into which the turned copy goes
            // below, so both drawings share a centre.
            const SDL_FPoint centre{float(size.x) / 2 + 10, float(size.y) / 2 + 12};
            Target direct, once;
            SDL_Texture* a = direct.Picture(SDL_ScaleModeNearest);
            SDL_Texture* b = once.Picture(SDL_ScaleModeNearest);
            direct.Clear();
            once.Clear();
            // The triangles the renderer would draw otherwise: the part's corners turned about the centre.
            float u0 = float(part.x) / 64, u1 = float(part.x + part.w) / 64;
            const float v0 = float(part.y) / 48, v1 = float(part.y + part.h) / 48;
            // Swapping the horizontal texture coordinates, 0.125 and 0.875, mirrors the picture
            // and leaves the corners where they are.
            if (mirrored) std::swap(u0, u1);
            const float c = std::cos(radians), s = std::sin(radians);
            const SDL_FPoint corners[4] = {{-w / 2.0f, -h / 2.0f}, {w / 2.0f, -h / 2.0f}, {w / 2.0f, h / 2.0f}, {-w / 2.0f, h / 2.0f}};
            const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            SDL_Vertex vertices[4];
            // Each corner is rotated about the origin and then moved to the centre. At 3 turns
            // (-35, -29) becomes about (-33.0, -31.2), some three pixels away.
            for (int i = 0; i < 4; ++i)
                vertices[i] = {{centre.x + c * corners[i].x - s * corners[i].y, centre.y + s * corners[i].x + c * corners[i].y},
                               tint, uv[i]};
            const int indices[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(direct.renderer, a, vertices, 4, indices, 6);

            ScaledTextures scaled(once.renderer);
            // The tint, its alpha included, goes into this texture, so no colour or alpha mod is
            // set before the final copy.
            SDL_Texture* tinted = scaled.Tinted(b, tint);
            ASSERT_NE(tinted, nullptr);
            SDL_Texture* turned = scaled.Turned(tinted, part, w, h, mirrored, turns, step);
            ASSERT_NE(turned, nullptr);
            EXPECT_EQ(scaled.Turned(scaled.Tinted(b, tint), part, w, h, mirrored, turns, step), turned) << "made once";
            const SDL_Rect whole{0, 0, size.x, size.y}, dest{10, 12, size.x, size.y};
            SDL_RenderCopy(once.renderer, turned, &whole, &dest);
            SDL_RenderFlush(direct.renderer);
            SDL_RenderFlush(once.renderer);
            // Counts channels, not pixels: one pixel wrong in all three colours adds 3.
            // Differences up to 3 are accepted, and nothing beyond that.
            int off = 0;
            for (int y = 0; y < 96; ++y)
                for (int x = 0; x < 96; ++x)
                    for (int shift : {0, 8, 16})
                        off += std::abs(Channel(direct.At(x, y), shift) - Channel(once.At(x, y), shift)) > 3;
            EXPECT_EQ(off, 0) << "mirrored " << mirrored << ", turns " << turns;
            SDL_DestroyTexture(a);
            SDL_DestroyTexture(b);
        }
}

}  // namespace
