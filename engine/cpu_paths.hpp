#pragma once
// The instruction sets the hot big-number loops are built for, chosen once at run time. The game
// is built for any x86-64 processor; a loop run through OnChosenCpuPath is compiled three times,
// and one that has SSE4.2 (x86-64-v2) or AVX2 (x86-64-v3) runs the copy that uses them. The
// build never fuses a multiply and an add into one rounding (CMakeLists.txt: -ffp-contract=off),
// so every path gives the same bits; only HugeNumber::Log10's form for AVX2 fuses, on purpose, and
// may differ in the last place.
#include <string_view>
#include <type_traits>

enum class CpuPath { Baseline, V2, V3 };

// The fastest path the processor runs, or the one HI_CPU_PATH names (baseline, x86-64-v2,
// x86-64-v3) if the processor runs that.
CpuPath ChosenCpuPath();
std::string_view CpuPathName(CpuPath path);
// The paths this processor runs, from Baseline up to it.
CpuPath FastestCpuPath();
// Tests and benchmarks: runs the loops on path from now on (nothing if the processor lacks it).
void ChooseCpuPath(CpuPath path);

// A path as a type. A body that takes one is compiled with the path it runs on, so that it can
// use the form of an operation that suits that path (HugeNumber::Less, HugeNumber::Log10).
template <CpuPath P>
using CpuPathTag = std::integral_constant<CpuPath, P>;

namespace cpu_path_detail {
template <CpuPath P, typename Body>
decltype(auto) Call(Body& body) {
    if constexpr (std::is_invocable_v<Body&, CpuPathTag<P>>)
        return body(CpuPathTag<P>{});
    else
        return body();
}
// Flattened, so that body and everything it calls inline are compiled for each path.
template <typename Body>
[[gnu::flatten]] decltype(auto) RunBaseline(Body& body) {
    return Call<CpuPath::Baseline>(body);
}
template <typename Body>
[[gnu::flatten, gnu::target("arch=x86-64-v2")]] decltype(auto) RunV2(Body& body) {
    return Call<CpuPath::V2>(body);
}
// With the vectoriser's full cost model rather than -O2's cheapest, which leaves a loop with any
// choice in it unvectorised. Clang, which only the fuzz build uses, has no such attribute.
#if defined(__clang__)
#define HI_FULL_VECTOR_COST_MODEL
#else
#define HI_FULL_VECTOR_COST_MODEL [[gnu::optimize("vect-cost-model=dynamic")]]
#endif
template <typename Body>
[[gnu::flatten, gnu::target("arch=x86-64-v3")]] HI_FULL_VECTOR_COST_MODEL
decltype(auto) RunV3(Body& body) {
    return Call<CpuPath::V3>(body);
}
#undef HI_FULL_VECTOR_COST_MODEL
}  // namespace cpu_path_detail

// body(), or body(CpuPathTag<path>{}) if it takes one, compiled for the chosen path. Meant for
// loops and call sequences over many numbers: the choice costs a load and a branch.
template <typename Body>
decltype(auto) OnChosenCpuPath(Body&& body) {
    switch (ChosenCpuPath()) {
        case CpuPath::V3: return cpu_path_detail::RunV3(body);
        case CpuPath::V2: return cpu_path_detail::RunV2(body);
        case CpuPath::Baseline: break;
    }
    return cpu_path_detail::RunBaseline(body);
}
