#include "engine/file_batch.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/files.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {
thread_local FileBatch* current = nullptr;

int FlushOne(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

// Flushes files or folders at once. One after another, each flush after the first finds the
// journal commit already made and waits for a cache flush of the disk of its own (milliseconds
// each on a busy shared disk); at once, they all wait on the same commit. The calling thread
// flushes the first, and a helper thread, kept for the thread's later batches, the others.
class FlushTogether {
public:
    FlushTogether() : thread_([this] { Run(); }) {}
    ~FlushTogether() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    FlushTogether(const FlushTogether&) = delete;
    FlushTogether& operator=(const FlushTogether&) = delete;

    // The error number of each of two or more flushes, 0 when it succeeded.
    std::vector<int> Flush(const std::vector<int>& fds) {
        {
            std::lock_guard lock(mutex_);
            work_.emplace(fds.begin() + 1, fds.end());
        }
        wake_.notify_one();
        std::vector<int> errors{FlushOne(fds[0])};
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return result_.has_value(); });
        errors.insert(errors.end(), result_->begin(), result_->end());
        result_.reset();
        return errors;
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || work_.has_value(); });
            if (!work_) return;
            const std::vector<int> fds = std::move(*work_);
            work_.reset();
            lock.unlock();
            std::vector<int> errors;
            for (int fd : fds) errors.push_back(FlushOne(fd));
            lock.lock();
            result_ = std::move(errors);
            done_.notify_one();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::optional<std::vector<int>> work_, result_;
    bool stop_ = false;
    std::thread thread_;
};

std::vector<int> FlushAll(const std::vector<int>& fds) {
    if (fds.size() < 2) return fds.empty() ? std::vector<int>{} : std::vector<int>{FlushOne(fds[0])};
    thread_local FlushTogether together;
    return together.Flush(fds);
}

void SyncFolders(const std::vector<fs::path>& folders) {
    std::vector<int> fds;
    for (const fs::path& folder : folders)
        if (const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); fd >= 0) fds.push_back(fd);
    FlushAll(fds);
    for (int fd : fds) ::close(fd);
}
}  // namespace

void SyncFolder(const fs::path& folder) { SyncFolders({folder}); }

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
    std::vector<int> fds;
    for (const Held& h : held) fds.push_back(h.fd);
    std::vector<int> errors = FlushAll(fds);
    for (std::size_t i = 0; i < held.size(); ++i)
        if (::close(held[i].fd) != 0 && errors[i] == 0) errors[i] = errno;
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
    SyncFolders(folders);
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
