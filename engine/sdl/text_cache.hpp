#pragma once
// Rendered strings as white textures (tinted when drawn, so colour changes cost nothing),
// keyed by font (face, style and pixel size) and text; the least recently used go first.
#include <cstdint>
#include <string>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine::sdl {

class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastUse = 0;
    };

    explicit TextCache(SDL_Renderer* renderer, size_t capacity = 1024) : renderer_(renderer), capacity_(capacity) {}
    ~TextCache() { Clear(); }
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const Entry* Get(TTF_Font* font, const std::string& text);  // nullptr when it cannot be rendered
    void NextFrame() { ++frame_; }
    void Clear();
    size_t size() const { return entries_.size(); }
    size_t evicted() const { return evicted_; }  // textures destroyed so far

private:
    void Evict();

    SDL_Renderer* renderer_;
    size_t capacity_;
    std::uint64_t frame_ = 1;
    size_t evicted_ = 0;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine::sdl
