/*
 * Looks a sprite name up in the current book, draws its recipe on a surface, uploads that as a
 * texture and remembers the result by name. Glyphs come from a font and shapes from sampled
 * outlines, both as white with coverage in alpha. Whatever cannot be drawn shares one placeholder
 * texture, while panels deliberately have none. Cached entries point into the book, so switching
 * books discards them all.
 */
#include "engine/sdl/sprite_textures.hpp"

#include <algorithm>
#include <cstdlib>

namespace engine::sdl {

namespace {
constexpr int kShapeSize = 128;
// Samples per pixel along each axis, so 16 per pixel in total; outlines are yes-or-no tests, and
// averaging is what smooths their edges.
constexpr int kSupersample = 4;
constexpr int kGlyphPixels = 160;
constexpr int kPlaceholderSize = 64;

SDL_Surface* NewSurface(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

// Pitch is in bytes and may exceed four times the width, so rows are stepped through a byte
// pointer.
Uint32* Row(SDL_Surface* s, int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); }

// White pixels whose alpha is the coverage.
Uint32 WhiteWithAlpha(float coverage) {
    auto a = static_cast<Uint32>(std::clamp(coverage, 0.0f, 1.0f) * 255 + 0.5f);
    // Transparent pixels stay white too; otherwise linear filtering would mix dark colour into the
    // edges.
    return (a << 24) | 0xFFFFFFu;
}

// Cuts a surface down to the box of its visible pixels (plus a pixel of margin); frees the input.
SDL_Surface* CropToInk(SDL_Surface* src) {
    // Converting first lets the scan read every pixel as 32-bit ARGB, whatever format came in.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(src);
    if (!s) return nullptr;
    // Starts as an inside-out box, so x1 still below zero after the scan means nothing was
    // visible.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (Row(s, y)[x] >> 24) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    x1 = std::min(s->w - 1, x1 + 1), y1 = std::min(s->h - 1, y1 + 1);
    SDL_Surface* out = NewSurface(x1 - x0 + 1, y1 - y0 + 1);
    if (out) {
        SDL_Rect from{x0, y0, out->w, out->h};
        // Copies alpha unchanged. Blending onto the empty surface would darken half-transparent
        // edges.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(s, &from, out, nullptr);
    }
    SDL_FreeSurface(s);
    return out;
}

// A magenta box with a cross: an unknown sprite that nobody can miss.
SDL_Surface* PlaceholderSurface() {
    SDL_Surface* s = NewSurface(kPlaceholderSize, kPlaceholderSize);
    if (!s) return nullptr;
    const int n = kPlaceholderSize, edge = 4;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            bool border = x < edge || y < edge || x >= n - edge || y >= n - edge;
            // The test is below 3, so each diagonal is five pixels wide.
            bool cross = std::abs(x - y) < edge / 2 + 1 || std::abs(x + y - (n - 1)) < edge / 2 + 1;
            Row(s, y)[x] = border || cross ? 0xFFFF00FFu : 0xC0200020u;
        }
    return s;
}
}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {
    placeholder_ = ToTexture(PlaceholderSurface());
}

// Must run while the renderer still exists, since SDL destroys a renderer's textures along with
// it.
SpriteTextures::~SpriteTextures() {
    Forget();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    if (softDot_) SDL_DestroyTexture(softDot_);
}

void SpriteTextures::Forget() {
    // Many names can share the placeholder, so it is skipped here and destroyed once, in the
    // destructor.
    for (auto& [name, image] : made_)
        if (image.texture && image.texture != placeholder_) SDL_DestroyTexture(image.texture);
    made_.clear();
}

void SpriteTextures::UseBook(const SpriteBook* book) {
    // Books are compared by address; passing the same one each frame costs nothing.
    if (book == book_) return;
    Forget();
    book_ = book;
}

// Accepts nullptr, so callers can pass on a failed surface without checking it.
SDL_Texture* SpriteTextures::ToTexture(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

SDL_Texture* SpriteTextures::MakeShape(Shape shape) {
    SDL_Surface* s = NewSurface(kShapeSize, kShapeSize);
    if (!s) return nullptr;
    // Size of one sample step in the unit square, 1/512; the added 0.5 puts each sample in the
    // middle of its cell.
    const float step = 1.0f / (kShapeSize * kSupersample);
    for (int y = 0; y < kShapeSize; ++y)
        for (int x = 0; x < kShapeSize; ++x) {
            float sum = 0;
            for (int sy = 0; sy < kSupersample; ++sy)
                for (int sx = 0; sx < kSupersample; ++sx)
                    sum += ShapeCoverage(shape, (x * kSupersample + sx + 0.5f) * step, (y * kSupersample + sy + 0.5f) * step);
            Row(s, y)[x] = WhiteWithAlpha(sum / (kSupersample * kSupersample));
        }
    return ToTexture(s);
}

SDL_Texture* SpriteTextures::MakeGlyph(char32_t glyph) {
    // The symbol font has priority; Sans is tried when that font is missing, lacks the glyph or
    // fails to render it.
    for (FontFace face : {FontFace::Symbol, FontFace::Sans}) {
        TTF_Font* font = fonts_.Get(face, false, false, kGlyphPixels);
        if (!font || !TTF_GlyphIsProvided32(font, glyph)) continue;
        SDL_Surface* s = TTF_RenderGlyph32_Blended(font, glyph, SDL_Color{255, 255, 255, 255});
        if (s) return ToTexture(CropToInk(s));
    }
    return nullptr;
}

SDL_Texture* SpriteTextures::softDot() {
    // Independent of the book, so it survives a switch; a failed attempt is repeated on the next
    // call.
    if (!softDot_) softDot_ = MakeShape(Shape::Dot);
    return softDot_;
}

const SpriteImage& SpriteTextures::Get(const std::string& name) {
    // Failures are cached as well, so the log line appears once per name. The returned reference
    // holds until the book changes.
    if (auto it = made_.find(name); it != made_.end()) return it->second;
    SpriteImage image;
    image.recipe = book_ ? book_->Find(name) : nullptr;
    if (image.recipe) {
        switch (image.recipe->kind) {
            case SpriteRecipe::Kind::Glyph: image.texture = MakeGlyph(image.recipe->glyph); break;
            case SpriteRecipe::Kind::Shape: image.texture = MakeShape(image.recipe->shape); break;
            case SpriteRecipe::Kind::Panel: break;
        }
        // A null recipe marks failure from here on; a panel without a texture is valid and keeps
        // its recipe.
        if (!image.texture && image.recipe->kind != SpriteRecipe::Kind::Panel) image.recipe = nullptr;
    }
    if (!image.recipe) {
        SDL_Log("sprite \"%s\" is unknown or cannot be drawn; showing a placeholder", name.c_str());
        image.texture = placeholder_;
    }
    if (image.texture) {
        int w = 1, h = 1;
        SDL_QueryTexture(image.texture, nullptr, nullptr, &w, &h);
        image.aspect = h > 0 ? float(w) / float(h) : 1;
    }
    return made_.emplace(name, image).first->second;
}

}  // namespace engine::sdl
