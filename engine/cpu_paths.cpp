#include "engine/cpu_paths.hpp"

#include <cstdlib>

namespace {

constexpr std::string_view kNames[] = {"baseline", "x86-64-v2", "x86-64-v3"};

// The levels' features that both compilers can ask about (every processor with AVX2, BMI2 and
// FMA has the rest of x86-64-v3: F16C, LZCNT, MOVBE); the checks include the system's support
// for the wide registers.
CpuPath Detected() {
    __builtin_cpu_init();
    const bool v2 = __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("ssse3") &&
                    __builtin_cpu_supports("sse4.1") && __builtin_cpu_supports("sse4.2");
    const bool v3 = v2 && __builtin_cpu_supports("avx") && __builtin_cpu_supports("avx2") &&
                    __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("fma");
    return v3 ? CpuPath::V3 : v2 ? CpuPath::V2 : CpuPath::Baseline;
}

CpuPath FromEnvironment() {
    const CpuPath fastest = FastestCpuPath();
    const char* asked = std::getenv("HI_CPU_PATH");
    if (asked == nullptr) return fastest;
    for (int i = 0; i <= static_cast<int>(fastest); ++i)
        if (kNames[i] == asked) return static_cast<CpuPath>(i);
    return fastest;
}

CpuPath& Chosen() {
    static CpuPath chosen = FromEnvironment();
    return chosen;
}

}  // namespace

CpuPath FastestCpuPath() {
    static const CpuPath fastest = Detected();
    return fastest;
}

CpuPath ChosenCpuPath() { return Chosen(); }

std::string_view CpuPathName(CpuPath path) { return kNames[static_cast<int>(path)]; }

void ChooseCpuPath(CpuPath path) {
    if (path <= FastestCpuPath()) Chosen() = path;
}
