#pragma once
// The instruction sets the hot big-number loops are built for, chosen once at run time. The game
// is built for any x86-64 processor; a loop run through OnChosenCpuPath is compiled three times,
// and one that has SSE4.2 (x86-64-v2) or AVX2 (x86-64-v3) runs the copy that uses them. The
// build never fuses a multiply and an add into one rounding (CMakeLists.txt: -ffp-contract=off),
// so every path gives the same bits.
#include <string_view>

enum class CpuPath { Baseline, V2, V3 };

// The fastest path the processor runs, or the one HI_CPU_PATH names (baseline, x86-64-v2,
// x86-64-v3) if the processor runs that.
CpuPath ChosenCpuPath();
std::string_view CpuPathName(CpuPath path);
// The paths this processor runs, from Baseline up to it.
CpuPath FastestCpuPath();
// Tests and benchmarks: runs the loops on path from now on (nothing if the processor lacks it).
void ChooseCpuPath(CpuPath path);

namespace cpu_path_detail {
// Flattened, so that body and everything it calls inline are compiled for each path.
template <typename Body>
[[gnu::flatten]] decltype(auto) RunBaseline(Body& body) {
    return body();
}
template <typename Body>
[[gnu::flatten, gnu::target("arch=x86-64-v2")]] decltype(auto) RunV2(Body& body) {
    return body();
}
template <typename Body>
[[gnu::flatten, gnu::target("arch=x86-64-v3")]] decltype(auto) RunV3(Body& body) {
    return body();
}
}  // namespace cpu_path_detail

// body(), compiled for the chosen path. Meant for loops and call sequences over many numbers:
// the choice costs a load and a branch.
template <typename Body>
decltype(auto) OnChosenCpuPath(Body&& body) {
    switch (ChosenCpuPath()) {
        case CpuPath::V3: return cpu_path_detail::RunV3(body);
        case CpuPath::V2: return cpu_path_detail::RunV2(body);
        case CpuPath::Baseline: break;
    }
    return cpu_path_detail::RunBaseline(body);
}
