/*
 * Reads, writes, lists and deletes files below one root folder, addressed by relative paths.
 * Resolve checks a path's text and puts it under the root; CheckInside then follows links and
 * refuses a place outside. A write goes to a temporary file beside its target and is renamed over
 * it, either at once or by the FileBatch open on the thread; operations that depend on earlier
 * writes publish the held ones first. Failures are thrown as FileError, the outcome of writes also
 * goes to writeHealth_, and damaged or skipped files are kept in a short list behind a mutex.
 */
#include "engine/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/file_batch.hpp"
#include "engine/log.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

// The number is the system's errno value where one is known, otherwise 0.
[[noreturn]] void Fail(std::string_view what, std::string_view path, std::string_view reason, int error = 0) {
    throw FileError(std::string(what) + " '" + std::string(path) + "': " + std::string(reason), std::string(path), error);
}

// errno is copied first, because the calls that build the message may change it.
[[noreturn]] void FailErrno(std::string_view what, std::string_view path) {
    const int error = errno;
    Fail(what, path, std::strerror(error), error);
}

}  // namespace

DataFolder::DataFolder(fs::path root) : root_(std::move(root)) {
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec || !fs::is_directory(root_, ec))
        Fail("cannot create the data folder", root_.string(), ec ? ec.message() : "a file is in the way");
    // Paths are built from root_ but compared with this link-free form. It can be taken only now,
    // as fs::canonical needs the folder to exist.
    canonicalRoot_ = fs::canonical(root_, ec);
    if (ec) Fail("cannot find the data folder", root_.string(), ec.message());
}

// Compares whole path pieces, not characters, so /data2 does not count as inside /data. The root
// itself counts as inside.
bool DataFolder::LiesInside(const fs::path& real) const {
    return std::mismatch(canonicalRoot_.begin(), canonicalRoot_.end(), real.begin(), real.end()).first == canonicalRoot_.end();
}

// weakly_canonical resolves the part of the path that exists and keeps the rest, so this also
// works for a file that is yet to be created.
fs::path DataFolder::CheckInside(const fs::path& location, std::string_view path) const {
    std::error_code ec;
    fs::path real = fs::weakly_canonical(location, ec);
    if (ec) Fail("cannot find", path, ec.message(), ec.value());
    if (!LiesInside(real)) Fail("refused to touch", path, "a link leads out of the data folder");
    return real;
}

// Follows a link in the last piece too, so reads and writes act on the file it leads to. Compare
// ResolveInside.
fs::path DataFolder::RealLocation(std::string_view path) const { return CheckInside(Resolve(path), path); }

// Checks only the folder that holds the last piece, so deleting or renaming acts on a link itself,
// wherever it points. The root is checked directly, since its parent lies outside.
fs::path DataFolder::ResolveInside(std::string_view path) const {
    fs::path target = Resolve(path);
    CheckInside(target == root_ ? target : target.parent_path(), path);
    return target;
}

// Works on the text alone and never looks at the disk. "saves\a.dat" becomes saves/a.dat below the
// root; "a//b" and "a/" are refused for their empty piece, and the empty path means the root.
fs::path DataFolder::Resolve(std::string_view path) const {
    std::string normal = ToForwardSlashes(path);
    // System calls end a path at the first NUL, so they would act on a different file than the one
    // checked. The message leaves the path out.
    if (normal.find('\0') != std::string::npos) Fail("invalid path", "(contains NUL)", "NUL is not allowed");
    if (normal.empty()) return root_;
    if (normal.front() == '/') Fail("invalid path", normal, "absolute paths are not allowed");
    fs::path resolved = root_;
    std::string_view rest = normal;
    while (true) {
        size_t slash = rest.find('/');
        std::string_view piece = rest.substr(0, slash);
        if (piece.empty() || piece == "." || piece == "..")
            Fail("invalid path", normal, "empty, '.' and '..' pieces are not allowed");
        resolved /= piece;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return resolved;
}

// A held write is not yet under its final name, so it is published before looking. A malformed
// path still throws; errors from the disk read as false.
bool DataFolder::FileExists(std::string_view path) const {
    PublishHeldWrites();
    std::error_code ec;
    return fs::is_regular_file(Resolve(path), ec);
}

bool DataFolder::IsInside(std::string_view path) const {
    try {
        CheckInside(Resolve(path), path);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

bool DataFolder::FolderExists(std::string_view path) const {
    std::error_code ec;
    return fs::is_directory(Resolve(path), ec);
}

// Wraps MakeFolders to record its outcome. Both outcomes use the path with forward slashes, so
// either spelling of a folder shares one entry.
void DataFolder::CreateFolders(std::string_view path) const {
    try {
        MakeFolders(path);
    } catch (const FileError& e) {
        writeHealth_.Failed(ToForwardSlashes(path), e.error(), e.what());
        throw;
    }
    writeHealth_.Succeeded(ToForwardSlashes(path));
}

void DataFolder::MakeFolders(std::string_view path) const {
    std::error_code ec;
    fs::path target = Resolve(path);
    // Checked before anything is created, so that no folder appears on the far side of a link
    // leading out.
    CheckInside(target, path);
    fs::create_directories(target, ec);
    if (ec) Fail("cannot create folder", path, ec.message(), ec.value());
    if (!fs::is_directory(target)) Fail("cannot create folder", path, "a file is in the way", ENOTDIR);
}

// The results include the given folder, so they can be passed straight back to the other methods.
// Links are left out, and a missing folder is an error, unlike in ListFileNames.
std::vector<std::string> DataFolder::ListFolders(std::string_view folder) const {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(Resolve(folder), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            found.push_back(JoinPath({ToForwardSlashes(folder), it->path().filename().string()}));
    if (ec) Fail("cannot list folder", folder, ec.message());
    // The system lists entries in no fixed order; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

// Gives bare names without the folder. A folder that does not exist simply has no files.
std::vector<std::string> DataFolder::ListFileNames(std::string_view folder) const {
    std::vector<std::string> found;
    std::error_code ec;
    const fs::path at = Resolve(folder);
    if (!fs::is_directory(at, ec)) return found;
    for (fs::directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && !it->is_symlink(ec)) found.push_back(it->path().filename().string());
    if (ec) Fail("cannot list folder", folder, ec.message());
    std::sort(found.begin(), found.end());
    return found;
}

// A link to a folder is followed when it stays inside the root and does not lead back to a
// folder the search is already in; a link out is passed by, as every write would refuse it.
std::vector<std::string> DataFolder::FindFiles(std::string_view folder, std::string_view fileName) const {
    std::vector<std::string> found;
    std::vector<fs::path> searching;  // the real folders from the top down to the one searched
    // The lambda receives itself as self, because it cannot name itself inside its own body.
    auto search = [&](auto& self, const fs::path& at) -> void {
        std::error_code ec;
        searching.push_back(fs::canonical(at, ec));
        if (ec) Fail("cannot search folder", folder, ec.message());
        for (fs::directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path& entry = it->path();
            if (!it->is_directory(ec)) {
                if (entry.filename() == fileName && it->is_regular_file(ec))
                    found.push_back(entry.lexically_relative(root_).generic_string());
                continue;
            }
            if (!it->is_symlink(ec)) {
                self(self, entry);
                continue;
            }
            // Only the folders from the top down to this one are compared, which is enough to stop
            // a loop. A folder reached both directly and through a link is searched twice, and its
            // files are listed under both paths.
            const fs::path real = fs::canonical(entry, ec);
            if (ec || !LiesInside(real)) {
                const std::string link = entry.lexically_relative(root_).generic_string();
                LogWarning("passed by '" + link + "': a link leads out of the data folder");
                NoteUnreadable(link);
            } else if (std::find(searching.begin(), searching.end(), real) == searching.end())
                self(self, entry);
            // A link that could not be resolved has been noted already; its error must not count
            // as a failure of the search.
            ec.clear();
        }
        if (ec) Fail("cannot search folder", folder, ec.message());
        // Leaving the folder takes it off the list, so a later link from elsewhere may still enter
        // it.
        searching.pop_back();
    };
    const fs::path top = Resolve(folder);
    // A starting folder that leads out is an error; links found further down are only noted and
    // passed by.
    CheckInside(top, folder);
    search(search, top);
    std::sort(found.begin(), found.end());
    return found;
}

void DataFolder::DeleteFolder(std::string_view folder) const {
    // Published first, or a held write could be renamed into place after the delete.
    PublishHeldWrites();
    // Resolve turns an empty path into the root, so without this test the whole data folder would
    // be removed.
    if (ToForwardSlashes(folder).empty()) Fail("cannot delete folder", folder, "the data folder itself cannot be deleted");
    std::error_code ec;
    fs::remove_all(ResolveInside(folder), ec);  // a link is removed, never followed
    if (ec) Fail("cannot delete folder", folder, ec.message());
}

// Removes files and links but keeps the folders. The paths are collected first, so that the walk
// does not run over folders that are changing under it.
void DataFolder::DeleteFilesBelow(std::string_view folder) const {
    PublishHeldWrites();
    std::vector<fs::path> files;
    std::error_code ec;
    const fs::path top = Resolve(folder);
    CheckInside(top, folder);  // below it no link is followed
    fs::recursive_directory_iterator it(top, ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (!it->is_directory(ec) || it->is_symlink(ec)) files.push_back(it->path());
    if (ec) Fail("cannot search folder", folder, ec.message());
    // fs::remove returns false without an error for a file that is already gone, and that is not a
    // failure.
    for (const auto& file : files)
        if (!fs::remove(file, ec) && ec) Fail("cannot delete file", file.lexically_relative(root_).generic_string(), ec.message());
}

void DataFolder::DeleteFile(std::string_view path) const {
    PublishHeldWrites();
    std::error_code ec;
    fs::path target = ResolveInside(path);
    // symlink_status looks at the entry itself, so a link to a folder passes this test and is
    // removed as a link.
    if (fs::is_directory(fs::symlink_status(target, ec))) Fail("cannot delete file", path, "it is a folder");
    if (!fs::remove(target, ec) && ec) Fail("cannot delete file", path, ec.message(), ec.value());
    writeHealth_.Succeeded(ToForwardSlashes(path));  // gone on purpose: no failed write of it matters now
}

namespace {
// Stands between the target's name and the random suffix: a temporary file for a.txt looks like
// ".a.txt.tmp-Ab12Cd".
constexpr std::string_view kTempInfix = ".tmp-";
constexpr std::size_t kTempSuffixLength = 6;  // the XXXXXX of mkstemp
}  // namespace

// Returns the name the temporary file was made for, or an empty view for other names.
// ".a.txt.tmp-Ab12Cd" has 17 characters, so the infix is looked for at 17 - 6 - 5 = 6 and
// characters 1 to 5 give "a.txt". The view points into fileName and must not outlive it.
std::string_view DataFolder::TemporaryFileTarget(std::string_view fileName) {
    constexpr std::size_t kAround = 1 + kTempInfix.size() + kTempSuffixLength;
    if (fileName.size() <= kAround || fileName.front() != '.') return {};
    const std::size_t infixAt = fileName.size() - kTempSuffixLength - kTempInfix.size();
    if (fileName.substr(infixAt, kTempInfix.size()) != kTempInfix) return {};
    return fileName.substr(1, infixAt - 1);
}

// The empty target is ruled out because TemporaryFileTarget gives an empty view for ordinary
// files, which would then match.
bool DataFolder::IsTemporaryFileOf(std::string_view fileName, std::string_view target) {
    return !target.empty() && TemporaryFileTarget(fileName) == target;
}

void DataFolder::RemoveTemporaryFilesBelow(std::string_view folder, std::string_view extension) const {
    // The thread's held writes still sit in temporary files; unless they are published first, they
    // would be taken for leftovers and deleted.
    PublishHeldWrites();
    std::vector<fs::path> stale;
    std::error_code ec;
    const fs::path top = Resolve(folder);
    // Nothing happens when the folder is missing or is itself a link.
    if (!fs::is_directory(fs::symlink_status(top, ec))) return;
    fs::recursive_directory_iterator it(top, ec), end;  // links are not followed
    for (; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && !it->is_symlink(ec) &&
            TemporaryFileTarget(it->path().filename().string()).ends_with(extension))
            stale.push_back(it->path());
    if (ec) Fail("cannot search folder", folder, ec.message());
    for (const fs::path& file : stale)
        if (!fs::remove(file, ec) && ec) Fail("cannot delete file", file.lexically_relative(root_).generic_string(), ec.message());
}

void DataFolder::RemoveTemporaryFiles(std::string_view path) const {
    PublishHeldWrites();
    std::vector<std::string> pieces = SplitPath(path);
    if (pieces.empty()) return;
    const std::string name = pieces.back();
    pieces.pop_back();
    std::string folder;
    // For a file directly in the root this stays empty, which ListFileNames takes as the root.
    for (const auto& piece : pieces) folder = JoinPath({folder, piece});
    for (const std::string& file : ListFileNames(folder))
        if (IsTemporaryFileOf(file, name)) DeleteFile(JoinPath({folder, file}));
}

std::string DataFolder::ReadAllText(std::string_view path) const {
    return ToText(ReadAllBytes(path));
}

// Read with the system calls, so that every failure (no permission, an I/O error) is a
// FileError with its reason, never a stream exception.
Bytes DataFolder::ReadAllBytes(std::string_view path) const {
    // Lets a thread read back what it has just written inside an open batch.
    PublishHeldWrites();
    fs::path target = RealLocation(path);
    std::error_code ec;
    if (!fs::is_regular_file(target, ec)) Fail("cannot read", path, ec ? ec.message() : "no such file");
    int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) FailErrno("cannot read", path);
    Bytes bytes;
    std::uint8_t buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came; it is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int error = errno;
            ::close(fd);
            // close may overwrite errno, so the read's own error is put back for the message.
            errno = error;
            FailErrno("cannot read", path);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

void DataFolder::WriteAllText(std::string_view path, std::string_view text) const {
    WriteAtomically(path, text.data(), text.size());
}

void DataFolder::WriteAllBytes(std::string_view path, const Bytes& bytes) const {
    WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::uintmax_t DataFolder::FileSize(std::string_view path) const {
    PublishHeldWrites();
    std::error_code ec;
    auto size = fs::file_size(RealLocation(path), ec);
    if (ec) Fail("cannot get the size of", path, ec.message());
    return size;
}

// lstat does not follow links, so a link is never a match, even when its target has the right
// size.
bool DataFolder::IsFileOfSize(std::string_view path, std::uintmax_t size) const {
    PublishHeldWrites();
    struct stat status;
    return ::lstat(Resolve(path).c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           static_cast<std::uintmax_t>(status.st_size) == size;
}

// For a.dat this tries a.dat.corrupt, then a.dat.corrupt-2, -3 and so on. A link that leads
// nowhere also counts as taken.
std::string DataFolder::FreeAsideName(std::string_view path) const {
    const std::string normal = ToForwardSlashes(path);
    for (int n = 1;; ++n) {
        std::string aside = normal + ".corrupt" + (n == 1 ? "" : "-" + std::to_string(n));
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(Resolve(aside), ec))) return aside;
    }
}

// The file is noted only once the rename has succeeded, so the list never names a copy that was
// not made.
std::string DataFolder::MoveAside(std::string_view path) const {
    PublishHeldWrites();
    fs::path from = ResolveInside(path);
    std::string aside = FreeAsideName(path);
    std::error_code ec;
    fs::rename(from, Resolve(aside), ec);
    if (ec) Fail("cannot move aside", path, ec.message());
    Note({ToForwardSlashes(path), aside});
    return aside;
}

// Leaves the original in place; the true in the note tells this apart from a move. Inside a batch
// the copy is a held write like others and gets its name when the batch publishes.
std::string DataFolder::CopyAside(std::string_view path) const {
    const Bytes bytes = ReadAllBytes(path);
    std::string aside = FreeAsideName(path);
    WriteAllBytes(aside, bytes);
    Note({ToForwardSlashes(path), aside, true});
    return aside;
}

// The empty second name says that nothing was set aside.
void DataFolder::NoteUnreadable(std::string_view path) const { Note({ToForwardSlashes(path), ""}); }

// The same trouble is kept once and the list stops at 16, so a bad file met again and again does
// not make it grow. Later troubles beyond that are dropped.
void DataFolder::Note(FileTrouble trouble) const {
    constexpr std::size_t kMaxTroubles = 16;
    std::lock_guard lock(troublesMutex_);
    const bool known = std::any_of(troubles_.begin(), troubles_.end(), [&](const FileTrouble& t) {
        return t.path == trouble.path && t.keptAs == trouble.keptAs;
    });
    if (!known && troubles_.size() < kMaxTroubles) troubles_.push_back(std::move(trouble));
}

std::size_t DataFolder::TroubleCount() const {
    std::lock_guard lock(troublesMutex_);
    return troubles_.size();
}

// Returns a copy, so the caller can go through it without holding the lock.
std::vector<FileTrouble> DataFolder::Troubles() const {
    std::lock_guard lock(troublesMutex_);
    return troubles_;
}

// Concerns only the batch of the calling thread. A held write that fails here does not throw: the
// batch keeps the error for its Publish, and the file still has its old content.
void DataFolder::PublishHeldWrites() const {
    if (FileBatch* batch = FileBatch::Current()) batch->PublishHeld();
}

// Through a link that stays inside the root, the file it leads to is replaced. A write held by
// the thread's batch reports when the batch publishes it.
void DataFolder::WriteAtomically(std::string_view path, const char* data, std::size_t size) const {
    bool held = false;
    try {
        // A nonzero value makes writes fail with that error number, along the same path as a real
        // failure.
        if (const int error = failWritesWith_) {
            errno = error;
            FailErrno("cannot write", path);
        }
        held = ReplaceFile(path, data, size);
    } catch (const FileError& e) {
        writeHealth_.Failed(ToForwardSlashes(path), e.error(), e.what());
        throw;
    }
    // A held write has not succeeded yet; the batch records its outcome after the rename.
    if (!held) writeHealth_.Succeeded(ToForwardSlashes(path));
}

// Returns true when the batch has taken the write over, false when the file is already in place.
bool DataFolder::ReplaceFile(std::string_view path, const char* data, std::size_t size) const {
    if (ToForwardSlashes(path).empty()) Fail("cannot write", path, "no file name");
    fs::path target = RealLocation(path);
    // The temporary file is in the target's own folder because a rename replaces a file in one
    // step only within one file system.
    std::string temp =
        (target.parent_path() / ("." + target.filename().string() + std::string(kTempInfix) + "XXXXXX")).string();
    // mkstemp writes the chosen characters over the X's, so temp holds the real name from here on.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) FailErrno("cannot write", path);
    auto removeAndFail = [&] {
        int error = errno;
        ::unlink(temp.c_str());
        errno = error;
        FailErrno("cannot write", path);
    };
    bool written = true;
    // write may take fewer bytes than offered, so the loop goes on from where it stopped.
    for (std::size_t done = 0; written && done < size;) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        written = n >= 0;
        if (written) done += static_cast<std::size_t>(n);
    }
    if (FileBatch* batch = FileBatch::Current(); batch && written) {
        // The batch now owns the descriptor and the temporary file, and target and temp have been
        // moved from, so nothing after this may use them.
        batch->Hold(*this, ToForwardSlashes(path), std::move(target), std::move(temp), fd);
        return true;
    }
    // The content is flushed before the rename; otherwise a crash could leave the final name on a
    // file whose data never reached the disk.
    if (!written || ::fsync(fd) != 0) {
        int error = errno;
        ::close(fd);
        errno = error;
        removeAndFail();
    }
    // A failed close counts as a failed write: the rename is then skipped and the old file stays.
    if (::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) removeAndFail();
    SyncFolder(target.parent_path());
    return false;
}

// Empty pieces are skipped and a slash is added only where neither side has one: "saves", "" and
// "a.dat" give "saves/a.dat".
std::string JoinPath(std::initializer_list<std::string_view> pieces) {
    std::string joined;
    for (std::string_view piece : pieces) {
        if (piece.empty()) continue;
        if (!joined.empty() && joined.back() != '/' && piece.front() != '/') joined += '/';
        joined += piece;
    }
    return joined;
}

// Both kinds of slash separate, and empty pieces are dropped: "a//b\" gives "a" and "b". Unlike
// Resolve, it refuses nothing.
std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!piece.empty()) pieces.push_back(std::move(piece));
            // A string that was moved from has unspecified content, so it is cleared before the
            // next piece is collected.
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

std::string ToForwardSlashes(std::string_view path) {
    std::string normal(path);
    std::replace(normal.begin(), normal.end(), '\\', '/');
    return normal;
}

}  // namespace engine
