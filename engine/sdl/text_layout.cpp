/*
 * Lays styled runs out in a box in two passes. The first splits text into words, spaces and
 * breaks, measures them, and fills lines, wrapping where asked; positions are still relative to
 * their line. The second knows every line's size, so it can align the block and put pieces of
 * different sizes on a shared baseline. Measurements are taken in font pixels and scaled to canvas
 * units.
 */
#include "engine/sdl/text_layout.hpp"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {
// Length of the UTF-8 sequence starting at s[i] (1 for a stray byte).
size_t CodePointLength(const std::string& s, size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the string is shortened, so decoding never reads past it.
    return std::min(n, s.size() - i);
}

char32_t DecodeAt(const std::string& s, size_t i, size_t n) {
    auto c = static_cast<unsigned char>(s[i]);
    if (n == 1) return c;
    // The mask strips the length marker from the first byte. E2 82 AC has n = 3: the mask 0x0F
    // leaves 2, and two further groups of six bits give 0x20AC.
    char32_t cp = c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

struct Segment {
    PlacedText placed;
    float width = 0, ascent = 0, lineSkip = 0;
};

// width counts trailing spaces and places the next piece; inkWidth stops at the last word and is
// used for alignment.
struct Line {
    std::vector<Segment> segments;
    float width = 0, inkWidth = 0, ascent = 0, height = 0;
};

struct RunFonts {
    TTF_Font* primary;
    TTF_Font* symbol;
    float scale;
};

// Words, runs of spaces and line breaks, in order.
std::vector<std::string> Tokens(const std::string& text) {
    // "a  b" gives "a", two spaces as one token, and "b". No token is ever empty, which LayoutText
    // relies on when it reads the first character.
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '\n') {
            out.emplace_back("\n");
            ++i;
            continue;
        }
        bool space = text[i] == ' ';
        size_t j = i;
        while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space) ++j;
        out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

Segment MakeSegment(std::string text, TTF_Font* font, float scale, Color color, float cellWidth) {
    Segment s;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    // A fixed cell replaces the measured width, so monospace text advances evenly whatever the
    // glyph.
    s.width = cellWidth > 0 ? cellWidth : w * scale;
    s.ascent = TTF_FontAscent(font) * scale;
    s.lineSkip = TTF_FontLineSkip(font) * scale;
    s.placed = {std::move(text), font, scale, 0, 0, cellWidth, color};
    return s;
}

// Splits a word where the font changes (code points the face lacks come from the symbol font)
// and, for monospace runs, into one cell per code point.
std::vector<Segment> Segments(const std::string& word, const RunFonts& f, Color color, float monospace) {
    std::vector<Segment> out;
    std::string pending;
    TTF_Font* pendingFont = nullptr;
    auto flush = [&] {
        if (!pending.empty()) out.push_back(MakeSegment(std::move(pending), pendingFont, f.scale, color, 0));
        pending.clear();
    };
    for (size_t i = 0; i < word.size();) {
        size_t n = CodePointLength(word, i);
        char32_t cp = DecodeAt(word, i, n);
        TTF_Font* font = f.primary;
        // If neither font has the code point, the primary keeps it and draws its own missing-glyph
        // mark.
        if (f.symbol && !TTF_GlyphIsProvided32(f.primary, cp) && TTF_GlyphIsProvided32(f.symbol, cp)) font = f.symbol;
        if (monospace > 0) {
            out.push_back(MakeSegment(word.substr(i, n), font, f.scale, color, monospace));
        } else {
            // Neighbouring characters in one font stay together, so they are measured and drawn as
            // one string with its kerning.
            if (font != pendingFont) flush();
            pendingFont = font;
            pending += word.substr(i, n);
        }
        i += n;
    }
    flush();
    return out;
}
}  // namespace

TextLayout LayoutText(const std::vector<TextRun>& runs, const TextStyle& style, Rect box, FontCache& fonts,
                      float pixelsPerCanvas) {
    // The face is opened at the nearest whole pixel size and its pieces keep that size on the
    // output: a piece stretched by the rounding would be resampled, and a long word then reads
    // lighter than its short neighbours.
    auto fontsFor = [&](float size, bool bold, bool italic) {
        // Size 15 at 1.5 pixels per unit is 22.5 and opens as 23 pixels; a text 30 pixels wide
        // then takes 20 canvas units.
        int px = std::max(1, static_cast<int>(std::lround(size * pixelsPerCanvas)));
        return RunFonts{fonts.Get(style.face, bold, italic, px), fonts.Get(FontFace::Symbol, bold, italic, px),
                        1 / pixelsPerCanvas};
    };
    RunFonts base = fontsFor(style.size, false, false);
    float emptyLineHeight = base.primary ? TTF_FontLineSkip(base.primary) * base.scale : style.size;

    std::vector<Line> lines(1);
    // True while the current line began by wrapping. Spaces that open a line after an explicit
    // break are kept as indentation.
    bool wrapped = false;
    auto newLine = [&](bool byWrap) {
        lines.emplace_back();
        wrapped = byWrap;
    };
    for (const TextRun& run : runs) {
        if (run.lineBreak) {
            newLine(false);
            continue;
        }
        RunFonts f = fontsFor(run.size > 0 ? run.size : style.size, run.bold, run.italic);
        if (!f.primary) continue;
        Color color = run.color.value_or(style.color);
        for (const std::string& token : Tokens(run.text)) {
            if (token == "\n") {
                newLine(false);
                continue;
            }
            bool space = token.front() == ' ';
            std::vector<Segment> segs = Segments(token, f, color, run.monospaceEm);
            float width = 0;
            for (const Segment& s : segs) width += s.width;
            Line* line = &lines.back();
            if (space && line->segments.empty() && wrapped) continue;  // no leading blank after a wrap
            // A word too wide for the box stays whole on its own line, as an empty line never
            // wraps. The half unit absorbs rounding: in a box of 100, a width of 100.4 still fits.
            if (style.wrap && !space && line->width > 0 && line->width + width > box.w + 0.5f) {
                newLine(true);
                // Adding a line may move the vector's storage, so the old pointer cannot be used.
                line = &lines.back();
            }
            for (Segment& s : segs) {
                s.placed.x = line->width;
                line->width += s.width;
                line->ascent = std::max(line->ascent, s.ascent);
                line->height = std::max(line->height, s.lineSkip);
                line->segments.push_back(std::move(s));
            }
            if (!space) line->inkWidth = line->width;
        }
    }

    float total = 0;
    for (Line& l : lines) {
        // A line without text still takes up height, so blank lines show.
        if (l.height <= 0) l.height = emptyLineHeight;
        total += l.height;
    }
    // The alignment value is row times 3 plus column: 5 means middle row, right column.
    int column = static_cast<int>(style.align) % 3;  // left, centre, right
    int row = static_cast<int>(style.align) / 3;     // top, middle, bottom
    float y = row == 0 ? box.y : row == 1 ? box.y + (box.h - total) / 2 : box.y + box.h - total;

    TextLayout out;
    for (Line& l : lines) {
        float x = column == 0 ? box.x : column == 1 ? box.x + (box.w - l.inkWidth) / 2 : box.x + box.w - l.inkWidth;
        for (Segment& s : l.segments) {
            s.placed.x += x;
            // Lowers smaller text to the common baseline: beside an ascent of 20, one of 12 starts
            // 8 units lower.
            s.placed.y = y + l.ascent - s.ascent;
            // Spaces have done their work by moving their neighbours, so they are not passed on
            // for drawing.
            if (s.placed.text.front() != ' ') out.pieces.push_back(std::move(s.placed));
        }
        // Overwritten for each line, so the last one remains. It uses the full width, so the caret
        // moves when a trailing space is typed.
        out.caret = {x + l.width, y};
        out.lastLineHeight = l.height;
        y += l.height;
    }
    return out;
}

}  // namespace engine::sdl
