#include "engine/file_batch.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/files.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {
thread_local FileBatch* current = nullptr;
}  // namespace

void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

FileBatch::FileBatch() : outer_(std::exchange(current, this)) {}

FileBatch::~FileBatch() {
    PublishHeld();
    FreeReplaced();
    current = outer_;
}

void FileBatch::FreeReplaced() {
    for (int fd : std::exchange(replaced_, {})) ::close(fd);
}

FileBatch* FileBatch::Current() { return current; }

void FileBatch::Hold(const DataFolder& folder, std::string path, fs::path target, std::string temp, int fd) {
    held_.push_back({&folder, std::move(path), std::move(target), std::move(temp), fd, part_});
}

std::vector<std::pair<std::size_t, std::exception_ptr>> FileBatch::Publish() {
    PublishHeld();
    return std::exchange(failures_, {});
}

void FileBatch::StartWriteback() const {
    for (const Held& h : held_) ::sync_file_range(h.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void FileBatch::PublishHeld() {
    // Every file's writeback is under way before the first flush waits, so that one journal
    // commit takes them all.
    StartWriteback();
    const std::vector<Held> held = std::exchange(held_, {});
    std::vector<int> errors(held.size(), 0);
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (::fsync(held[i].fd) != 0) errors[i] = errno;
        if (::close(held[i].fd) != 0 && errors[i] == 0) errors[i] = errno;
    }
    std::vector<fs::path> folders;
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (errors[i] != 0) continue;
        const int old = ::open(held[i].target.c_str(), O_PATH | O_CLOEXEC);  // -1 when there is none
        if (::rename(held[i].temp.c_str(), held[i].target.c_str()) != 0) {
            errors[i] = errno;
            if (old >= 0) ::close(old);
            continue;
        }
        if (old >= 0) replaced_.push_back(old);
        const fs::path folder = held[i].target.parent_path();
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    for (const fs::path& folder : folders) SyncFolder(folder);
    for (std::size_t i = 0; i < held.size(); ++i) {
        const Held& h = held[i];
        if (errors[i] == 0) {
            h.folder->writeHealth().Succeeded(h.path);
            continue;
        }
        ::unlink(h.temp.c_str());
        const FileError error("cannot write '" + h.path + "': " + std::strerror(errors[i]), h.path, errors[i]);
        h.folder->writeHealth().Failed(h.path, errors[i], error.what());
        failures_.emplace_back(h.part, std::make_exception_ptr(error));
    }
}

}  // namespace engine
