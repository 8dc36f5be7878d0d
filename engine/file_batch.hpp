#pragma once
// Writes published together. While a batch is open on a thread, the data folder's writes made
// on that thread go to their temporary files at once and are published when the batch is: all
// flushed, then all renamed over the old files, then each folder synced once. Every file is
// still flushed before its rename, so a crash at any moment leaves each file's old or new
// content; the gain is a few journal commits for the lot instead of two for every file. Any
// other work of the thread in a data folder while the batch is open (a delete, a read) publishes
// what is held first, so the work keeps its order. The background writer opens one around the
// jobs it takes together.
// A rename over a file frees the old file's blocks inside the rename, some hundred microseconds
// a file here; the batch keeps each replaced file open until it closes (or FreeReplaced), so
// that this comes after the save is safe on the disk instead of before.
#include <cstddef>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class DataFolder;

class FileBatch {
public:
    FileBatch();
    ~FileBatch();  // publishes what is still held, then frees the replaced files
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;

    // The writes from now on belong to the caller's part `part` (a job), so that their
    // failures can be told apart.
    void StartPart(std::size_t part) { part_ = part; }
    // Publishes what is held; returns the part and the error of each write that failed since
    // the batch opened (or since the last Publish).
    std::vector<std::pair<std::size_t, std::exception_ptr>> Publish();
    // Starts writing the held files out to the disk, so that the flushes of Publish wait less:
    // a writer waiting for the rest of a batch gets the first files on their way meanwhile.
    void StartWriteback() const;
    // Lets go of the old files that published writes replaced.
    void FreeReplaced();

    // The batch open on this thread, or null.
    static FileBatch* Current();

private:
    friend class DataFolder;
    struct Held {
        const DataFolder* folder;
        std::string path;  // as the data folder reports it
        std::filesystem::path target;
        std::string temp;
        int fd;
        std::size_t part;
    };
    void Hold(const DataFolder& folder, std::string path, std::filesystem::path target, std::string temp, int fd);
    void PublishHeld();

    std::vector<Held> held_;
    std::vector<int> replaced_;  // the old files, open so that the renames do not free them
    std::vector<std::pair<std::size_t, std::exception_ptr>> failures_;
    std::size_t part_ = 0;
    FileBatch* outer_;
};

// Syncs a folder so that a rename inside it survives a power cut.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace engine
