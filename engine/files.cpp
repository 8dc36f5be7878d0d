#include "engine/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view path, std::string_view reason) {
    throw FileError(std::string(what) + " '" + std::string(path) + "': " + std::string(reason));
}

[[noreturn]] void FailErrno(std::string_view what, std::string_view path) { Fail(what, path, std::strerror(errno)); }

// Syncs a folder so that a rename inside it survives a power cut.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

DataFolder::DataFolder(fs::path root) : root_(std::move(root)) {
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec || !fs::is_directory(root_)) Fail("cannot create the data folder", root_.string(), ec.message());
}

fs::path DataFolder::Resolve(std::string_view path) const {
    std::string normal = ToForwardSlashes(path);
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

bool DataFolder::FileExists(std::string_view path) const {
    std::error_code ec;
    return fs::is_regular_file(Resolve(path), ec);
}

bool DataFolder::FolderExists(std::string_view path) const {
    std::error_code ec;
    return fs::is_directory(Resolve(path), ec);
}

void DataFolder::CreateFolders(std::string_view path) const {
    std::error_code ec;
    fs::path target = Resolve(path);
    fs::create_directories(target, ec);
    if (ec) Fail("cannot create folder", path, ec.message());
    if (!fs::is_directory(target)) Fail("cannot create folder", path, "a file is in the way");
}

std::vector<std::string> DataFolder::ListFolders(std::string_view folder) const {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(Resolve(folder), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec)) found.push_back(JoinPath({ToForwardSlashes(folder), it->path().filename().string()}));
    if (ec) Fail("cannot list folder", folder, ec.message());
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> DataFolder::FindFiles(std::string_view folder, std::string_view fileName) const {
    std::vector<std::string> found;
    std::error_code ec;
    fs::recursive_directory_iterator it(Resolve(folder), ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (it->path().filename() == fileName && it->is_regular_file(ec))
            found.push_back(it->path().lexically_relative(root_).generic_string());
    if (ec) Fail("cannot search folder", folder, ec.message());
    std::sort(found.begin(), found.end());
    return found;
}

void DataFolder::DeleteFolder(std::string_view folder) const {
    if (ToForwardSlashes(folder).empty()) Fail("cannot delete folder", folder, "the data folder itself cannot be deleted");
    std::error_code ec;
    fs::remove_all(Resolve(folder), ec);
    if (ec) Fail("cannot delete folder", folder, ec.message());
}

void DataFolder::DeleteFilesBelow(std::string_view folder) const {
    std::vector<fs::path> files;
    std::error_code ec;
    fs::recursive_directory_iterator it(Resolve(folder), ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (!it->is_directory(ec) || it->is_symlink(ec)) files.push_back(it->path());
    if (ec) Fail("cannot search folder", folder, ec.message());
    for (const auto& file : files)
        if (!fs::remove(file, ec) && ec) Fail("cannot delete file", file.lexically_relative(root_).generic_string(), ec.message());
}

void DataFolder::DeleteFile(std::string_view path) const {
    std::error_code ec;
    fs::path target = Resolve(path);
    if (fs::is_directory(fs::symlink_status(target, ec))) Fail("cannot delete file", path, "it is a folder");
    if (!fs::remove(target, ec) && ec) Fail("cannot delete file", path, ec.message());
}

std::string DataFolder::ReadAllText(std::string_view path) const {
    return ToText(ReadAllBytes(path));
}

Bytes DataFolder::ReadAllBytes(std::string_view path) const {
    fs::path target = Resolve(path);
    std::error_code ec;
    if (!fs::is_regular_file(target, ec)) Fail("cannot read", path, ec ? ec.message() : "no such file");
    std::ifstream in(target, std::ios::binary);
    if (!in) FailErrno("cannot read", path);
    Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) FailErrno("cannot read", path);
    return bytes;
}

void DataFolder::WriteAllText(std::string_view path, std::string_view text) const {
    WriteAtomically(path, text.data(), text.size());
}

void DataFolder::WriteAllBytes(std::string_view path, const Bytes& bytes) const {
    WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::uintmax_t DataFolder::FileSize(std::string_view path) const {
    std::error_code ec;
    auto size = fs::file_size(Resolve(path), ec);
    if (ec) Fail("cannot get the size of", path, ec.message());
    return size;
}

std::string DataFolder::MoveAside(std::string_view path) const {
    fs::path from = Resolve(path);
    std::string normal = ToForwardSlashes(path);
    for (int n = 1;; ++n) {
        std::string aside = normal + ".corrupt" + (n == 1 ? "" : "-" + std::to_string(n));
        fs::path to = Resolve(aside);
        std::error_code ec;
        if (fs::exists(fs::symlink_status(to, ec))) continue;
        fs::rename(from, to, ec);
        if (ec) Fail("cannot move aside", path, ec.message());
        return aside;
    }
}

void DataFolder::WriteAtomically(std::string_view path, const char* data, std::size_t size) const {
    fs::path target = Resolve(path);
    if (target == root_) Fail("cannot write", path, "no file name");
    std::string temp = (target.parent_path() / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) FailErrno("cannot write", path);
    auto removeAndFail = [&] {
        int error = errno;
        ::unlink(temp.c_str());
        errno = error;
        FailErrno("cannot write", path);
    };
    bool written = true;
    for (std::size_t done = 0; written && done < size;) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        written = n >= 0;
        if (written) done += static_cast<std::size_t>(n);
    }
    if (!written || ::fsync(fd) != 0) {
        int error = errno;
        ::close(fd);
        errno = error;
        removeAndFail();
    }
    if (::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) removeAndFail();
    SyncFolder(target.parent_path());
}

std::string JoinPath(std::initializer_list<std::string_view> pieces) {
    std::string joined;
    for (std::string_view piece : pieces) {
        if (piece.empty()) continue;
        if (!joined.empty() && joined.back() != '/' && piece.front() != '/') joined += '/';
        joined += piece;
    }
    return joined;
}

std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!piece.empty()) pieces.push_back(std::move(piece));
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
