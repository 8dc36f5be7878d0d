#pragma once
// Fonts from the system's font packages, found at run time, opened per pixel size on demand.
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <SDL_ttf.h>

#include "engine/widgets.hpp"

namespace engine::sdl {

// The exit code of a front end that found no usable font.
constexpr int kExitNoFonts = 3;

// Font files by role; a face without its own file borrows another's (bold and italic are then
// synthesised). `symbol` may stay empty: glyph sprites then use the text faces.
struct FontFiles {
    std::string sans, sansBold, sansItalic;
    std::string serif, serifBold, serifItalic;
    std::string mono, monoBold;
    std::string symbol;
};

const std::vector<std::string>& DefaultFontFolders();
// Searches the folders (recursively) for the faces; nullopt with a message saying what to
// install when no text face is there at all.
std::optional<FontFiles> FindFonts(std::string& error, const std::vector<std::string>& folders = DefaultFontFolders());

class FontCache {
public:
    explicit FontCache(FontFiles files);  // TTF_Init must have run
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // nullptr only when the file cannot be opened.
    TTF_Font* Get(FontFace face, bool bold, bool italic, int pixelSize);
    void Clear();
    const FontFiles& files() const { return files_; }

private:
    std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;  // (file, style, size)
    FontFiles files_;
};

}  // namespace engine::sdl
