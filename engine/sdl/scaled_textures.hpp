#pragma once
// Pictures drawn at a size other than their texture's, scaled once into a texture of their
// own and then copied pixel for pixel. A plain copy costs a fraction of a scaled one, and,
// unlike a scaled one, a copy clipped to part of it shows the same pixels as the whole copy,
// so a frame painted in place repaints only the part that changed. Pictures drawn turned are
// made the same way, turned and scaled once per step of their angle and size.
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include <SDL.h>

namespace engine::sdl {

class ScaledTextures {
public:
    explicit ScaledTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledTextures();
    ScaledTextures(const ScaledTextures&) = delete;
    ScaledTextures& operator=(const ScaledTextures&) = delete;

    // src of texture scaled to w x h (nullptr when it cannot be made: draw it scaled instead).
    // Made now if need be, so call it while recording, before the frame is painted.
    SDL_Texture* Get(SDL_Texture* texture, const SDL_Rect& src, int w, int h);
    // src of texture scaled to w x h (mirrored: flipped left to right) and turned by turns
    // steps of stepRadians clockwise about its centre, in a texture of its bounds (nullptr as
    // above). The size of that texture comes from TurnedSize.
    SDL_Texture* Turned(SDL_Texture* texture, const SDL_Rect& src, int w, int h, bool mirrored, int turns,
                        float stepRadians);
    static SDL_Point TurnedSize(int w, int h, float radians);
    // The whole of texture with its colours and alpha multiplied by tint (nullptr as above):
    // a copy of it draws without a tint, on SDL's far quicker plain blend.
    SDL_Texture* Tinted(SDL_Texture* texture, SDL_Color tint);
    // Ends a frame: drops what went unused for a while. None of them was drawn in the last
    // frame, so no drawing call that the painter matches can name one of them.
    void NextFrame();
    // Drops them all: the textures they were made from may be gone. Those this frame records
    // stay until NextFrame, after it is painted.
    void Clear();
    size_t size() const { return made_.size(); }
    long long pixels() const { return pixels_; }  // of all the copies kept

private:
    // The picture, its part, its size, and its turn and mirroring (0 for a scaled copy), or
    // its tint in place of the turn.
    using Key = std::tuple<SDL_Texture*, int, int, int, int, int, int, int, int>;
    struct Made {
        SDL_Texture* texture = nullptr;
        long long pixels = 0;
        std::uint64_t lastUse = 0;
    };
    template <class Draw>
    SDL_Texture* Find(const Key& key, int w, int h, Draw draw);
    // A w x h texture of draw's drawing of texture, from its own pixels, alpha and all.
    template <class Draw>
    SDL_Texture* Make(SDL_Texture* texture, int w, int h, Draw draw);

    SDL_Renderer* renderer_;
    std::map<Key, Made> made_;
    std::vector<SDL_Texture*> dropped_;
    std::uint64_t frame_ = 1;
    long long pixels_ = 0;
};

}  // namespace engine::sdl
