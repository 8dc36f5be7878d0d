#pragma once
// Lays rich-text runs out in a box: fonts per run (with the symbol font for code points the
// face lacks), fixed advances for monospace runs, word wrapping, alignment.
#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "engine/sdl/fonts.hpp"
#include "engine/widgets.hpp"

namespace engine::sdl {

struct TextStyle {
    FontFace face = FontFace::Sans;
    float size = 48;  // canvas pixels
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A piece of one font and colour, placed in canvas pixels.
struct PlacedText {
    std::string text;
    TTF_Font* font = nullptr;
    float scale = 1;      // canvas pixels per font pixel
    float x = 0, y = 0;   // top-left of the rendered text
    float cellWidth = 0;  // monospace: the text is centred in a cell this wide
    Color color;
};

struct TextLayout {
    std::vector<PlacedText> pieces;
    Vec2 caret;  // where typing would continue (top of the last line)
    float lastLineHeight = 0;
};

// pixelsPerCanvas: output pixels per canvas pixel, so that text is rendered sharp.
TextLayout LayoutText(const std::vector<TextRun>& runs, const TextStyle& style, Rect box, FontCache& fonts,
                      float pixelsPerCanvas);

}  // namespace engine::sdl
