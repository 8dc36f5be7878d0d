#pragma once
// Whether the game's writes reach the disk, for telling the player: every write of the data
// folder reports here, a failure with the system's error number, a success by its path. News is
// what the player has not heard yet: the first failure of each kind since saving last worked,
// then "saving works again" once every path that failed has been written since (a failure that
// goes on does not come back at every save). Safe between threads: the background writer's
// writes report from its thread.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class WriteFailure {
    Refused,   // the data folder refused on its own: a link leads out of it
    ReadOnly,  // no permission, a read-only file system
    DiskFull,  // no space left, or over the quota
    Other,
};
// The kind of a failure by its error number (0: refused by the data folder itself).
WriteFailure WriteFailureOf(int error);

struct WriteNews {
    bool worksAgain = false;  // else a failure of this kind at this path
    WriteFailure kind = WriteFailure::Other;
    std::string path;
    std::string reason;
};

class WriteHealth {
public:
    void Failed(std::string_view path, int error, std::string reason);
    // Written, or deleted on purpose: nothing of that path is still failing.
    void Succeeded(std::string_view path);
    // The news since the last call, oldest first.
    std::vector<WriteNews> TakeNews();

private:
    std::mutex mutex_;
    std::map<std::string, WriteFailure, std::less<>> failing_;
    std::set<WriteFailure> told_;  // kinds already news since saving last worked
    std::vector<WriteNews> news_;
};

}  // namespace engine
