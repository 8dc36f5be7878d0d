#pragma once
// The app's data folder. Every path given to it is relative to its root ("" is the root itself),
// uses "/" (a "\\" counts as "/"), and can never leave the root: absolute paths, "." and ".."
// pieces, empty pieces and NUL are refused with FileError. Every failure throws FileError with
// the path and the reason. Every write replaces the file atomically: a temporary file in the same
// folder is written, flushed to disk and renamed over the old one, so a crash leaves either the
// old or the new content (and perhaps the temporary file, which RemoveTemporaryFiles clears). A
// thread's writes may be published together (engine/file_batch.hpp).
// Symbolic links follow one rule for reading and writing alike: a link whose target stays inside
// the root is followed, one that leads out of it is refused (nothing is read, written, deleted or
// moved through it). Deleting or moving a link itself touches the link, not what it leads to.
// The object is safe to share between threads.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bytes.hpp"
#include "engine/write_health.hpp"

namespace engine {

class FileError : public std::runtime_error {
public:
    FileError(const std::string& what, std::string path, int error = 0)
        : std::runtime_error(what), path_(std::move(path)), error_(error) {}
    const std::string& path() const { return path_; }  // as given to the data folder
    // The system's error number; 0 when the data folder refused on its own (see above).
    int error() const { return error_; }

private:
    std::string path_;
    int error_;
};

// The largest record file the game reads; anything bigger is no save of ours.
inline constexpr std::uintmax_t kMaxRecordFileBytes = 64u << 20;

// A file the game could not use: moved aside as keptAs, or left where it was (keptAs empty)
// when its bytes could not be read at all; or, when partly used, copied as keptAs.
struct FileTrouble {
    std::string path;
    std::string keptAs;
    bool partlyUsed = false;
};

class DataFolder {
public:
    // Creates the root folder when it is missing.
    explicit DataFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // The real location of a relative path (checked as above).
    std::filesystem::path Resolve(std::string_view path) const;

    bool FileExists(std::string_view path) const;
    // Whether the real location of path, links followed, lies within the root.
    bool IsInside(std::string_view path) const;
    bool FolderExists(std::string_view path) const;
    void CreateFolders(std::string_view path) const;  // with every missing parent
    // Direct subfolders (not links to folders) as relative paths, sorted by name.
    std::vector<std::string> ListFolders(std::string_view folder) const;
    // Names of the regular files (not links) directly in folder, sorted; none when it is missing.
    std::vector<std::string> ListFileNames(std::string_view folder) const;
    // Every file called exactly fileName in or below folder, as relative paths, sorted; links to
    // folders inside the root are followed, links out of it passed by (and noted as unread).
    std::vector<std::string> FindFiles(std::string_view folder, std::string_view fileName) const;
    // Deletes the folder and everything in it; nothing happens when it is missing.
    void DeleteFolder(std::string_view folder) const;
    // Deletes every file in and below folder; the folders stay.
    void DeleteFilesBelow(std::string_view folder) const;
    void DeleteFile(std::string_view path) const;  // nothing happens when it is missing
    // Deletes the temporary files that writes of `path` cut off by a crash left beside it.
    void RemoveTemporaryFiles(std::string_view path) const;
    // The same for every file whose name ends in extension, in and below folder (no link is
    // followed); nothing happens when the folder is missing.
    void RemoveTemporaryFilesBelow(std::string_view folder, std::string_view extension) const;
    // Whether fileName is the name of such a temporary file of a file called target.
    static bool IsTemporaryFileOf(std::string_view fileName, std::string_view target);
    // The name of the file whose write left the temporary file fileName; empty for any other name.
    static std::string_view TemporaryFileTarget(std::string_view fileName);

    std::string ReadAllText(std::string_view path) const;
    Bytes ReadAllBytes(std::string_view path) const;
    void WriteAllText(std::string_view path, std::string_view text) const;  // UTF-8 as given, no BOM
    void WriteAllBytes(std::string_view path, const Bytes& bytes) const;
    std::uintmax_t FileSize(std::string_view path) const;
    // Whether path is a regular file, not a link, of exactly size bytes: a single look at the
    // disk, for telling whether a file still holds what was written to it.
    bool IsFileOfSize(std::string_view path, std::uintmax_t size) const;

    // Moves a file that could not be read out of the way, beside the original, as
    // "<name>.corrupt" (or "<name>.corrupt-2", "-3" ... when taken), so the next save does not
    // overwrite it. Returns the new relative path. Noted for the player (Troubles).
    std::string MoveAside(std::string_view path) const;
    // Keeps a copy of a damaged file of which the game uses what it could read, under the same
    // kind of name; the next save replaces the file itself. Returns the copy's relative path.
    std::string CopyAside(std::string_view path) const;
    // Notes a file that is there but could not be read, and so is left alone.
    void NoteUnreadable(std::string_view path) const;
    // The files set aside or left unread since the start, oldest first (a bounded list).
    std::vector<FileTrouble> Troubles() const;
    std::size_t TroubleCount() const;

    // Every write and every folder made reports here, for telling the player when saves fail.
    WriteHealth& writeHealth() const { return writeHealth_; }
    // Tests stand in for a failing disk: while not 0, every write fails with this error number.
    void FailWritesWith(int error) const { failWritesWith_ = error; }

private:
    void WriteAtomically(std::string_view path, const char* data, std::size_t size) const;
    std::string FreeAsideName(std::string_view path) const;  // "<path>.corrupt", "-2" ... not taken
    // Held by the thread's FileBatch (true) once its bytes are written, when one is open.
    bool ReplaceFile(std::string_view path, const char* data, std::size_t size) const;
    void PublishHeldWrites() const;  // what the thread's FileBatch holds, before other file work
    void MakeFolders(std::string_view path) const;
    // Resolve, refusing a path whose folder lies outside the root through a symbolic link.
    std::filesystem::path ResolveInside(std::string_view path) const;
    // Where the path really leads, links followed; refused when that lies outside the root.
    std::filesystem::path RealLocation(std::string_view path) const;
    std::filesystem::path CheckInside(const std::filesystem::path& location, std::string_view path) const;
    bool LiesInside(const std::filesystem::path& real) const;
    void Note(FileTrouble trouble) const;
    std::filesystem::path root_;
    std::filesystem::path canonicalRoot_;
    mutable std::mutex troublesMutex_;
    mutable std::vector<FileTrouble> troubles_;
    mutable WriteHealth writeHealth_;
    mutable std::atomic<int> failWritesWith_ = 0;
};

// Joins path pieces with "/"; an empty piece adds nothing.
std::string JoinPath(std::initializer_list<std::string_view> pieces);
// Splits at "/" and "\\", dropping empty pieces.
std::vector<std::string> SplitPath(std::string_view path);
// Every "\\" becomes "/".
std::string ToForwardSlashes(std::string_view path);

}  // namespace engine
