#pragma once
// Each benchmark states its target beside its figure: a "target_us" column in the output,
// which bench/run.sh sets against the measured time per iteration.
#include <benchmark/benchmark.h>

namespace bench {

inline void Target(benchmark::State& state, double microseconds) { state.counters["target_us"] = microseconds; }

}  // namespace bench
