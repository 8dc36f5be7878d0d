/*
 * Renders a string once per font and reuses the texture until it is evicted. Each lookup stamps
 * the entry with the current frame, and eviction goes by those stamps, so NextFrame has to be
 * called between frames.
 */
#include "engine/sdl/text_cache.hpp"

#include <algorithm>
#include <vector>

namespace engine::sdl {

const TextCache::Entry* TextCache::Get(TTF_Font* font, const std::string& text) {
    std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(font));
    key += '\x1f';
    key += text;
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUse = frame_;
        // Failed renders are remembered too, so they are not retried on each call.
        return it->second.texture ? &it->second : nullptr;
    }
    if (entries_.size() >= capacity_) Evict();
    Entry e;
    e.lastUse = frame_;
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
        e.texture = SDL_CreateTextureFromSurface(renderer_, s);
        e.w = s->w, e.h = s->h;
        SDL_FreeSurface(s);
        if (e.texture) {
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
        }
    }
    auto& stored = entries_.emplace(std::move(key), e).first->second;
    return stored.texture ? &stored : nullptr;
}

void TextCache::Evict() {
    // Drops the older half, but never what this frame drew.
    std::vector<std::uint64_t> uses;
    for (auto& [key, e] : entries_) uses.push_back(e.lastUse);
    std::nth_element(uses.begin(), uses.begin() + uses.size() / 2, uses.end());
    // With uses 3, 5, 7, 9 in frame 9 the cutoff is 7, and only the last entry stays. If
    // everything was used this frame, nothing goes and the cache grows past its capacity.
    std::uint64_t cutoff = std::min(uses[uses.size() / 2], frame_ - 1);
    std::erase_if(entries_, [&](auto& kv) {
        if (kv.second.lastUse > cutoff) return false;
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        ++evicted_;
        return true;
    });
}

void TextCache::Clear() {
    for (auto& [key, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    evicted_ += entries_.size();
    entries_.clear();
}

}  // namespace engine::sdl
