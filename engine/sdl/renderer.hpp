#pragma once
// Draws a scene's widget tree with an SDL renderer. It only reads the scene.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "engine/scene.hpp"
#include "engine/sdl/fonts.hpp"
#include "engine/sdl/geometry.hpp"
#include "engine/sdl/painter.hpp"
#include "engine/sdl/round_boxes.hpp"
#include "engine/sdl/scaled_textures.hpp"
#include "engine/sdl/sprite_textures.hpp"
#include "engine/sdl/text_cache.hpp"
#include "engine/sdl/text_layout.hpp"

namespace engine {
class Image;
class Label;
class InputField;
class Slider;
class ParticleEmitter;
}  // namespace engine

namespace engine::sdl {

class Renderer {
public:
    Renderer(SDL_Renderer* renderer, FontCache& fonts);

    // Clears the output and draws the scene letterboxed into it, in engine::DrawOrder. In place,
    // only what changed since the last frame drawn in place is painted (see Painter); returns
    // the rectangles of the output painted.
    const std::vector<SDL_Rect>& Draw(const Scene& scene, bool inPlace = false);
    // The next frame in place paints the whole output (its pixels were lost).
    void Invalidate() { painter_.Invalidate(); }
    Viewport viewport() const { return viewport_; }
    size_t cachedTexts() const { return texts_.size(); }

private:
    struct NodeLook {
        Affine toOutput;                // canvas -> output pixels, with the node's and its parents' scale
        std::optional<SDL_Rect> clip;   // from enclosing scroll views
        float alpha = 1;                // the canvas groups' on it and its parents
    };
    const NodeLook& Look(const Node& node);

    void DrawImage(const Image& image, const Node& node, const Affine& m, float alpha);
    void DrawText(const TextLayout& layout, const Affine& m, float alpha, bool shadow, float shadowOffset);
    void DrawLabel(const Label& label, const Node& node, const Affine& m, float alpha);
    void DrawInputField(const InputField& field, const Node& node, const Affine& m, float alpha);
    void DrawSliderTrack(const Slider& slider, const Node& node, const Affine& m, float alpha);
    void DrawParticles(const ParticleEmitter& emitter, float alpha);

    // A fan of canvas points around its first one, through m; textured with uv from uvRect.
    void Fan(const Polygon& points, const Affine& m, Color color, SDL_Texture* texture = nullptr, Rect uvRect = {});
    // The scaled, tinted and turned copies (see ScaledTextures), none made from a texture since dropped.
    ScaledTextures& Copies();
    void DropScaled();
    bool AxisAlignedRect(const Polygon& points, const Affine& m, SDL_Color color, SDL_Texture* texture, Rect uvRect);
    bool TurnedPicture(const Polygon& points, const Affine& m, SDL_Color color, SDL_Texture* texture, Rect uvRect);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    SpriteTextures sprites_;
    TextCache texts_;
    Viewport viewport_;
    float fontScale_ = 0;  // viewport scale the font cache was filled for
    std::unordered_map<const Node*, NodeLook> looks_;
    // Each label's last layout, laid out again only when what it depends on changes.
    struct LaidOut {
        std::string text;
        bool richText = false;
        TextStyle style;
        Rect box;
        float scale = 0;
        TextLayout layout;
        std::uint64_t frame = 0;
    };
    std::unordered_map<const Label*, LaidOut> layouts_;
    std::uint64_t frame_ = 0;
    Painter painter_;
    RoundBoxes boxes_;
    ScaledTextures scaled_;
    size_t scaledEvictions_ = 0;  // the text cache's evictions when the scaled copies were checked
    size_t textsEvicted_ = 0;
    const SpriteBook* book_ = nullptr;  // the text cache's count when the last frame was drawn
};

}  // namespace engine::sdl
