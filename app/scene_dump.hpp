#pragma once
// The scene as JSON, for scripts and tests: one entry per node in hierarchy order.
#include <deque>
#include <string>

#include "engine/scene.hpp"

// A clip the game started during the run, and when.
struct HeardSound {
    double at = 0;
    std::string clip;
    bool loop = false;
};

// The clips started during a run: the last kKept of them and how many came before, so that a
// long run's record stays small.
class HeardSounds {
public:
    static constexpr size_t kKept = 1000;
    void Add(HeardSound sound);
    const std::deque<HeardSound>& last() const { return last_; }
    long long earlier() const { return earlier_; }

private:
    std::deque<HeardSound> last_;
    long long earlier_ = 0;
};

// {"frame": N, "time": seconds, "nodes": [{"path", "name", "shown", "text"?, "interactable"?,
// "audio"? {"clip", "playing", "mute", "volume"}}, ...], "mixers": {name: {"vol"}},
// "heard": [{"at", "clip", "loop"}, ...], "heardEarlier": count}
std::string DumpScene(const engine::Scene& scene, const HeardSounds& heard = {});
