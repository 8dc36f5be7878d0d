// Throughput of the big-number operations the game runs every frame. The inputs are the same as
// in bench/compare/mix.js, so that bench/compare/run.sh can set the two side by side.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/cpu_paths.hpp"
#include "engine/huge_number.hpp"

namespace {

constexpr int kCount = 1024;

// The minimal standard generator: exact in JavaScript numbers too.
struct Generator {
    std::int64_t seed = 12345;
    double Next() {
        seed = seed * 48271 % 2147483647;
        return static_cast<double>(seed) / 2147483647.0;
    }
    std::int64_t Below(std::int64_t n) { return static_cast<std::int64_t>(std::floor(Next() * static_cast<double>(n))); }
};

struct Inputs {
    std::vector<HugeNumber> a, b, base, growth;
    std::vector<int> level, count;

    Inputs() {
        Generator g;
        for (int i = 0; i < kCount; ++i) {
            const double am = 1 + 9 * g.Next();
            const std::int64_t ae = g.Below(406) - 5;
            a.push_back(HugeNumber::FromParts(am, ae));
            const double bm = 1 + 9 * g.Next();
            b.push_back(HugeNumber::FromParts(bm, ae + g.Below(17) - 8));
            growth.push_back(1.05 + 1.45 * g.Next());
            level.push_back(static_cast<int>(g.Below(1000)));
            count.push_back(static_cast<int>(1 + g.Below(100)));
            const double baseMantissa = 1 + 9 * g.Next();
            base.push_back(HugeNumber::FromParts(baseMantissa, g.Below(30)));
        }
    }
};

const Inputs& Data() {
    static const Inputs inputs;
    return inputs;
}

// Each pass sums what the operation gives, as the JavaScript side does, so that no result can be
// dropped and both sides pay for consuming it alike. The pass stands for a caller's loop over many
// numbers: it runs on the chosen instruction-set path, and an operation with a form for each path
// takes the one of the path it runs on.
double Consume(HugeNumber x) { return x.mantissa; }
double Consume(double x) { return x; }
// Comparisons are counted, in the type std::count_if counts in.
std::ptrdiff_t Consume(bool x) { return x ? 1 : 0; }

template <typename Op>
void Run(benchmark::State& state, Op op) {
    const Inputs& in = Data();
    for (auto _ : state) {
        const auto sum = OnChosenCpuPath([&](auto path) {
            decltype(Consume(op(in, 0, path))) sum = 0;
            for (int i = 0; i < kCount; ++i) sum += Consume(op(in, i, path));
            return sum;
        });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void Add(benchmark::State& s) { Run(s, [](const Inputs& in, int i, auto) { return in.a[i] + in.b[i]; }); }
void Multiply(benchmark::State& s) { Run(s, [](const Inputs& in, int i, auto) { return in.a[i] * in.b[i]; }); }
void Divide(benchmark::State& s) { Run(s, [](const Inputs& in, int i, auto) { return in.a[i] / in.b[i]; }); }
void Compare(benchmark::State& s) {
    Run(s, [](const Inputs& in, int i, auto path) { return HugeNumber::Less(in.a[i], in.b[i], path); });
}
void Pow(benchmark::State& s) {
    Run(s, [](const Inputs& in, int i, auto) { return HugeNumber::Pow(in.growth[i], in.level[i]); });
}
void Log10(benchmark::State& s) {
    Run(s, [](const Inputs& in, int i, auto path) { return HugeNumber::Log10(in.a[i], path); });
}
// Price of buying count levels from level: base * growth^level * (growth^count - 1) / (growth - 1).
void MultiBuy(benchmark::State& s) {
    Run(s, [](const Inputs& in, int i, auto) {
        const HugeNumber r = in.growth[i];
        return in.base[i] * HugeNumber::Pow(r, in.level[i]) * (HugeNumber::Pow(r, in.count[i]) - 1) / (r - 1);
    });
}

}  // namespace

// Rates by this thread's CPU time, as bench/compare/mix.js measures its side: on a shared machine
// the wall clock counts the time either side waits for a core.
BENCHMARK(Add);
BENCHMARK(Multiply);
BENCHMARK(Divide);
BENCHMARK(Compare);
BENCHMARK(Pow);
BENCHMARK(Log10);
BENCHMARK(MultiBuy);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("cpu_path", std::string(CpuPathName(ChosenCpuPath())));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
