#include "engine/sdl/scaled_textures.hpp"

namespace engine::sdl {

namespace {
constexpr std::uint64_t kUnusedFrames = 256;
}  // namespace

SDL_Texture* ScaledTextures::Get(SDL_Texture* texture, const SDL_Rect& src, int w, int h) {
    const Key key{texture, src.x, src.y, src.w, src.h, w, h};
    auto it = made_.find(key);
    if (it == made_.end()) {
        it = made_.emplace(key, Made{Make(texture, src, w, h), static_cast<long long>(w) * h, 0}).first;
        pixels_ += it->second.pixels;
    }
    it->second.lastUse = frame_;
    return it->second.texture;
}

SDL_Texture* ScaledTextures::Make(SDL_Texture* texture, const SDL_Rect& src, int w, int h) {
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
        ok = SDL_RenderCopy(renderer_, texture, &src, nullptr) == 0;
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

ScaledTextures::~ScaledTextures() {
    Clear();
    NextFrame();
}

void ScaledTextures::NextFrame() {
    for (SDL_Texture* t : dropped_) SDL_DestroyTexture(t);
    dropped_.clear();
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
