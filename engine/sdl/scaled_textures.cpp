/*
 * Keeps prepared copies of textures, each scaled, tinted or turned once and reused while its key
 * matches. Get, Tinted and Turned build a key and a drawing step, Find looks the key up, and on a
 * miss Make runs that step into a new render target. Find stamps each use with the frame number,
 * and NextFrame drops copies by that stamp. Keys hold the source's address, so Clear must run when
 * a source is destroyed, before another texture can take that address.
 */
#include "engine/sdl/scaled_textures.hpp"

#include <cmath>

namespace engine::sdl {

namespace {
constexpr std::uint64_t kUnusedFrames = 256;
constexpr int kTurnedMargin = 1;  // pixels around a turned picture's corners, for its edges
}  // namespace

// A failed Make is stored as nullptr too, so the same request is not tried again while its entry
// stays.
template <class Draw>
SDL_Texture* ScaledTextures::Find(const Key& key, int w, int h, Draw draw) {
    auto it = made_.find(key);
    if (it == made_.end()) {
        it = made_.emplace(key, Made{Make(std::get<0>(key), w, h, draw), static_cast<long long>(w) * h, 0}).first;
        pixels_ += it->second.pixels;
    }
    it->second.lastUse = frame_;
    return it->second.texture;
}

SDL_Texture* ScaledTextures::Get(SDL_Texture* texture, const SDL_Rect& src, int w, int h) {
    return Find({texture, src.x, src.y, src.w, src.h, w, h, 0, 0}, w, h,
                [&] { return SDL_RenderCopy(renderer_, texture, &src, nullptr) == 0; });
}

SDL_Texture* ScaledTextures::Tinted(SDL_Texture* texture, SDL_Color tint) {
    int w = 1, h = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // The tint takes the key's turn slot, and flag 4 keeps it apart from turns of the same number.
    // Red at half alpha, (255, 0, 0, 128), packs to 0xFF000080.
    const int colour = int(Uint32(tint.r) << 24 | Uint32(tint.g) << 16 | Uint32(tint.b) << 8 | tint.a);
    return Find({texture, 0, 0, w, h, w, h, colour, 4}, w, h, [&] {
        // Replaces the neutral modulation Make has just set; Make puts the source's own values
        // back after the drawing.
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        return SDL_RenderCopy(renderer_, texture, nullptr, nullptr) == 0;
    });
}

// The bounds of the turned rectangle, rounded up, plus the margin on both sides. 100 x 50 turned
// by 30 degrees needs 111.6 x 93.3, so the texture is 114 x 96.
SDL_Point ScaledTextures::TurnedSize(int w, int h, float radians) {
    const float c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
    return {int(std::ceil(float(w) * c + float(h) * s)) + 2 * kTurnedMargin,
            int(std::ceil(float(w) * s + float(h) * c)) + 2 * kTurnedMargin};
}

SDL_Texture* ScaledTextures::Turned(SDL_Texture* texture, const SDL_Rect& src, int w, int h, bool mirrored, int turns,
                                    float stepRadians) {
    const float radians = float(turns) * stepRadians;
    const SDL_Point size = TurnedSize(w, h, radians);
    // Flags: 1 turned, 2 mirrored (4 is a tinted copy).
    const Key key{texture, src.x, src.y, src.w, src.h, w, h, turns, 1 | (mirrored ? 2 : 0)};
    return Find(key, size.x, size.y, [&] {
        int tw = 1, th = 1;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        float u0 = float(src.x) / float(tw), u1 = float(src.x + src.w) / float(tw);
        const float v0 = float(src.y) / float(th), v1 = float(src.y + src.h) / float(th);
        // Swapping the horizontal texture coordinates mirrors the picture before it is turned, so
        // the corners keep their order.
        if (mirrored) std::swap(u0, u1);
        const float c = std::cos(radians), s = std::sin(radians), hx = float(w) / 2, hy = float(h) / 2;
        const float cx = float(size.x) / 2, cy = float(size.y) / 2;
        const SDL_FPoint corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
        const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i)
            vertices[i] = {{cx + c * corners[i].x - s * corners[i].y, cy + s * corners[i].x + c * corners[i].y},
                           {255, 255, 255, 255}, uv[i]};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        // The turned picture leaves the texture's corners uncovered, and a new target's contents
        // are undefined, so it starts out fully transparent.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        return SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6) == 0;
    });
}

// Draws with the source's blending off and its modulation neutral, so its alpha is written as it
// is; blending here and again when the copy is drawn would apply it twice. The source's settings
// and the previous render target are put back even when draw fails.
template <class Draw>
SDL_Texture* ScaledTextures::Make(SDL_Texture* texture, int w, int h, Draw draw) {
    SDL_Texture* out = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!out) return nullptr;
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
    // The picture's own pixels, alpha and all, as a scaled copy would sample them.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    bool ok = SDL_SetRenderTarget(renderer_, out) == 0;
    if (ok) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_RenderSetClipRect(renderer_, nullptr);
        ok = draw();
        SDL_RenderFlush(renderer_);
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
    }
    SDL_SetRenderTarget(renderer_, target);
    if (!ok) {
        SDL_DestroyTexture(out);
        return nullptr;
    }
    return out;
}

// Clear only moves the textures to dropped_; NextFrame then destroys them. The SDL renderer must
// still exist at this point.
ScaledTextures::~ScaledTextures() {
    Clear();
    NextFrame();
}

void ScaledTextures::NextFrame() {
    for (SDL_Texture* t : dropped_) SDL_DestroyTexture(t);
    dropped_.clear();
    // Sweeps every 256 frames. At frame 512 a copy last used in frame 255 goes, while one from
    // frame 256 stays until the sweep at 768.
    if (frame_ % kUnusedFrames == 0)
        std::erase_if(made_, [&](auto& kv) {
            if (kv.second.lastUse + kUnusedFrames >= frame_) return false;
            if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
            pixels_ -= kv.second.pixels;
            return true;
        });
    ++frame_;
}

void ScaledTextures::Clear() {
    for (auto& [key, made] : made_)
        if (made.texture) dropped_.push_back(made.texture);
    made_.clear();
    pixels_ = 0;
}

}  // namespace engine::sdl
