/*
 * Condenses write results into news for the player, with one mutex guarding the failing paths, the
 * kinds already told and the waiting news.
 */
#include "engine/write_health.hpp"

#include <cerrno>
#include <utility>

namespace engine {

WriteFailure WriteFailureOf(int error) {
    switch (error) {
        case 0: return WriteFailure::Refused;
        case EACCES:
        case EPERM:
        case EROFS: return WriteFailure::ReadOnly;
        case ENOSPC:
        case EDQUOT: return WriteFailure::DiskFull;
        default: return WriteFailure::Other;
    }
}

void WriteHealth::Failed(std::string_view path, int error, std::string reason) {
    const WriteFailure kind = WriteFailureOf(error);
    std::lock_guard lock(mutex_);
    failing_.insert_or_assign(std::string(path), kind);
    // insert reports true only for a new kind, so two paths failing with ENOSPC make one piece of
    // news.
    if (told_.insert(kind).second) news_.push_back({false, kind, std::string(path), std::move(reason)});
}

void WriteHealth::Succeeded(std::string_view path) {
    std::lock_guard lock(mutex_);
    const auto it = failing_.find(path);
    if (it == failing_.end()) return;
    failing_.erase(it);
    // With two paths failing, the first success stays silent; the second clears told_, so later
    // failures are news again.
    if (!failing_.empty()) return;
    told_.clear();
    news_.push_back({true, WriteFailure::Other, {}, {}});
}

std::vector<WriteNews> WriteHealth::TakeNews() {
    std::lock_guard lock(mutex_);
    return std::exchange(news_, {});
}

}  // namespace engine
