#pragma once
// Each benchmark states its target beside its figure: a "target_us" column in the output,
// which bench/run.sh sets against the measured time per iteration.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <vector>

namespace bench {

inline void Target(benchmark::State& state, double microseconds) { state.counters["target_us"] = microseconds; }

// A frame bench's frames timed one by one by the thread's CPU time (a busy machine shares its
// cores): the 99th percentile and the worst frame go beside the mean, as "p99_us" and
// "worst_us". The worst is the frame that autosaves, which has a target of its own.
class FrameTimes {
public:
    // Times one frame while the returned guard lives.
    struct Timed {
        FrameTimes& times;
        double start = Now();
        ~Timed() { times.frames_.push_back(Now() - start); }
    };
    Timed Time() { return Timed{*this}; }

    void Report(benchmark::State& state, double targetMicroseconds) {
        Target(state, targetMicroseconds);
        if (frames_.empty()) return;
        std::sort(frames_.begin(), frames_.end());
        state.counters["p99_us"] = frames_[frames_.size() * 99 / 100] * 1e6;
        state.counters["worst_us"] = frames_.back() * 1e6;
    }

private:
    static double Now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }
    std::vector<double> frames_;
};

}  // namespace bench
