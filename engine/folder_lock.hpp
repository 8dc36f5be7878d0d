#pragma once
// Keeps a second copy of the game off a data folder: an exclusive lock (flock) on the file
// ".lock" in the folder, held while the object lives. The system drops the lock when the
// process ends, however it ends, so a crash leaves no lock behind. Another copy of the game
// holding the lock is the one outcome that should stop a start; a folder where the lock cannot
// be taken at all (read-only, no locks on its file system) is Unavailable, and the game can go
// on without it.
#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
public:
    enum class State { Held, InUse, Unavailable };

    // The folder must exist.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    const std::string& error() const { return error_; }  // why the lock is Unavailable

    static constexpr const char* kFileName = ".lock";

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string error_;
};

}  // namespace engine
