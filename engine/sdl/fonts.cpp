/*
 * Finds font files on disk by file name and opens them at the pixel sizes asked for. FindFonts
 * indexes the folders, picks a path per role from a preference table, then lets empty roles borrow
 * another's path. FontCache takes that set of paths, and Get chooses one by face and style,
 * leaving SDL_ttf to synthesise what the file lacks. Borrowed paths are how Get recognises a
 * missing bold or italic file, so the two halves depend on each other.
 */
#include "engine/sdl/fonts.hpp"

#include <filesystem>
#include <system_error>
#include <unordered_map>

namespace engine::sdl {

namespace {
namespace fs = std::filesystem;

// File names to look for, best first (Debian's fonts-dejavu-core, fonts-freefont-ttf,
// fonts-liberation and fonts-symbola).
struct Wanted {
    // A pointer to member, so one loop in FindFonts can fill every role.
    std::string FontFiles::*role;
    std::vector<std::string> names;
};
const std::vector<Wanted>& WantedFiles() {
    static const std::vector<Wanted> table = {
        {&FontFiles::sans, {"DejaVuSans.ttf", "FreeSans.ttf", "LiberationSans-Regular.ttf"}},
        {&FontFiles::sansBold, {"DejaVuSans-Bold.ttf", "FreeSansBold.ttf", "LiberationSans-Bold.ttf"}},
        {&FontFiles::sansItalic, {"DejaVuSans-Oblique.ttf", "FreeSansOblique.ttf", "LiberationSans-Italic.ttf"}},
        {&FontFiles::serif, {"DejaVuSerif.ttf", "FreeSerif.ttf", "LiberationSerif-Regular.ttf"}},
        {&FontFiles::serifBold, {"DejaVuSerif-Bold.ttf", "FreeSerifBold.ttf", "LiberationSerif-Bold.ttf"}},
        {&FontFiles::serifItalic, {"DejaVuSerif-Italic.ttf", "FreeSerifItalic.ttf", "LiberationSerif-Italic.ttf"}},
        {&FontFiles::mono, {"DejaVuSansMono.ttf", "FreeMono.ttf", "LiberationMono-Regular.ttf"}},
        {&FontFiles::monoBold, {"DejaVuSansMono-Bold.ttf", "FreeMonoBold.ttf", "LiberationMono-Bold.ttf"}},
        {&FontFiles::symbol, {"Symbola.ttf", "Symbola_hint.ttf"}},
    };
    return table;
}

// The first non-empty path in the given order wins; a role that already has a file keeps it.
void FillGap(std::string& role, std::initializer_list<const std::string*> others) {
    for (const std::string* o : others)
        if (role.empty()) role = *o;
}
}  // namespace

const std::vector<std::string>& DefaultFontFolders() {
    static const std::vector<std::string> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
    return folders;
}

std::optional<FontFiles> FindFonts(std::string& error, const std::vector<std::string>& folders) {
    // emplace ignores a name already present, so earlier folders take precedence over later ones.
    std::unordered_map<std::string, std::string> byName;  // first path seen per file name
    for (const std::string& folder : folders) {
        std::error_code ec;
        // With an error code instead of exceptions, a missing folder is simply skipped. increment
        // sets ec afresh, so an entry that cannot be examined does not end the walk.
        for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec)) byName.emplace(it->path().filename().string(), it->path().string());
    }
    FontFiles f;
    for (const Wanted& w : WantedFiles())
        for (const std::string& name : w.names)
            if (auto it = byName.find(name); it != byName.end() && (f.*w.role).empty()) f.*w.role = it->second;

    FillGap(f.sans, {&f.serif, &f.mono});
    if (f.sans.empty()) {
        error = "No font found. Install fonts-dejavu-core (DejaVu Sans, Serif and Mono under /usr/share/fonts).";
        return std::nullopt;
    }
    // Regular faces come before their variants: with only DejaVuSans.ttf found, serif takes its
    // path first and serifBold then copies it from serif.
    FillGap(f.serif, {&f.sans});
    FillGap(f.mono, {&f.sans});
    FillGap(f.sansBold, {&f.sans});
    FillGap(f.sansItalic, {&f.sans});
    FillGap(f.serifBold, {&f.serif});
    FillGap(f.serifItalic, {&f.serif});
    FillGap(f.monoBold, {&f.mono});
    return f;
}

FontCache::FontCache(FontFiles files) : files_(std::move(files)) {}

FontCache::~FontCache() { Clear(); }

// Pointers handed out by Get dangle after this.
void FontCache::Clear() {
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    open_.clear();
}

TTF_Font* FontCache::Get(FontFace face, bool bold, bool italic, int pixelSize) {
    struct Family {
        const std::string *plain, *bold, *italic;
    };
    Family family{&files_.sans, &files_.sansBold, &files_.sansItalic};
    if (face == FontFace::Display) family = {&files_.serif, &files_.serifBold, &files_.serifItalic};
    // There is no italic mono role; repeating the plain path makes Get slant it.
    if (face == FontFace::Mono) family = {&files_.mono, &files_.monoBold, &files_.mono};
    if (face == FontFace::Symbol && !files_.symbol.empty()) family = {&files_.symbol, &files_.symbol, &files_.symbol};

    // Bold wins when both are asked for, and the slant is then synthesised on top.
    const std::string* file = bold ? family.bold : italic ? family.italic : family.plain;
    bool fileIsBold = bold && *file != *family.plain;
    bool fileIsItalic = !bold && italic && *file != *family.plain;
    // What the chosen file lacks is synthesised.
    int style = (bold && !fileIsBold ? TTF_STYLE_BOLD : 0) | (italic && !fileIsItalic ? TTF_STYLE_ITALIC : 0);

    // The style is set on the TTF_Font itself, so each style needs its own entry.
    auto key = std::make_tuple(*file, style, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file->c_str(), pixelSize);
    if (font) TTF_SetFontStyle(font, style);
    // A failed open is stored as null too, so it is not retried until Clear.
    open_[key] = font;
    return font;
}

}  // namespace engine::sdl
