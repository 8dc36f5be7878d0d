#pragma once
// The app's data folder. Every path given to it is relative to its root ("" is the root itself),
// uses "/" (a "\\" counts as "/"), and can never leave the root: absolute paths, "." and ".."
// pieces, empty pieces and NUL are refused with FileError. Every failure throws FileError with
// the path and the reason. Every write replaces the file atomically: a temporary file in the same
// folder is written, flushed to disk and renamed over the old one, so a crash leaves either the
// old or the new content. The object holds only its root and is safe to share between threads.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bytes.hpp"

namespace engine {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolder {
public:
    // Creates the root folder when it is missing.
    explicit DataFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // The real location of a relative path (checked as above).
    std::filesystem::path Resolve(std::string_view path) const;

    bool FileExists(std::string_view path) const;
    bool FolderExists(std::string_view path) const;
    void CreateFolders(std::string_view path) const;  // with every missing parent
    // Direct subfolders as relative paths, sorted by name.
    std::vector<std::string> ListFolders(std::string_view folder) const;
    // Every file called exactly fileName in or below folder, as relative paths, sorted.
    std::vector<std::string> FindFiles(std::string_view folder, std::string_view fileName) const;
    // Deletes the folder and everything in it; nothing happens when it is missing.
    void DeleteFolder(std::string_view folder) const;
    // Deletes every file in and below folder; the folders stay.
    void DeleteFilesBelow(std::string_view folder) const;
    void DeleteFile(std::string_view path) const;  // nothing happens when it is missing

    std::string ReadAllText(std::string_view path) const;
    Bytes ReadAllBytes(std::string_view path) const;
    void WriteAllText(std::string_view path, std::string_view text) const;  // UTF-8 as given, no BOM
    void WriteAllBytes(std::string_view path, const Bytes& bytes) const;
    std::uintmax_t FileSize(std::string_view path) const;

    // Moves a file that could not be read out of the way, beside the original, as
    // "<name>.corrupt" (or "<name>.corrupt-2", "-3" ... when taken), so the next save does not
    // overwrite it. Returns the new relative path.
    std::string MoveAside(std::string_view path) const;

private:
    void WriteAtomically(std::string_view path, const char* data, std::size_t size) const;
    std::filesystem::path root_;
};

// Joins path pieces with "/"; an empty piece adds nothing.
std::string JoinPath(std::initializer_list<std::string_view> pieces);
// Splits at "/" and "\\", dropping empty pieces.
std::vector<std::string> SplitPath(std::string_view path);
// Every "\\" becomes "/".
std::string ToForwardSlashes(std::string_view path);

}  // namespace engine
