#!/usr/bin/env python3
"""Writes engine/huge_number_tables.cpp: the step tables of HugeNumber's mantissa logarithm and
power of ten, each entry the correctly rounded double of a value computed to 60 digits.

    python3 scripts/huge_number_tables.py > engine/huge_number_tables.cpp
"""
from decimal import Decimal, getcontext

getcontext().prec = 60

LOG_BITS = 9  # fraction bits of a mantissa that pick its logarithm's step
POW10_BITS = 8


def literal(value):
    # float(Decimal) rounds correctly; repr gives the shortest text that reads back the same.
    return repr(float(value))


def rows(values, per_line):
    lines = []
    for start in range(0, len(values), per_line):
        lines.append("    " + ", ".join(values[start:start + per_line]) + ",")
    return "\n".join(lines)


def main():
    steps = 1 << LOG_BITS
    # Step points c = 2^octave * (1 + j / 512) from 1 up to (not including) 10.
    logs = []
    for octave in range(4):
        for j in range(steps):
            c = Decimal(2) ** octave * (1 + Decimal(j) / steps)
            if c >= 10:
                break
            logs.append(literal(c.log10()))
    # A mantissa's bits below the step, as a whole number, are d = m - c times 2^(52 - octave); the
    # scale takes them to log10(e) * d / c, whatever the octave (the C++ scales it for d itself).
    log10e = 1 / Decimal(10).ln()
    scales = [literal(log10e / (Decimal(2) ** 52 * (1 + Decimal(j) / steps))) for j in range(steps)]
    pow10 = [literal(Decimal(10) ** (Decimal(i) / (1 << POW10_BITS))) for i in range(1 << POW10_BITS)]

    print(f"""// Written by scripts/huge_number_tables.py: the step tables of the big-number type's mantissa
// logarithm and power of ten (see huge_number_table.hpp), as correctly rounded double literals.
#include "engine/huge_number_table.hpp"

namespace huge_number_detail {{

alignas(64) const double kLog10Steps[kLog10StepCount] = {{
{rows(logs, 4)}
}};

namespace {{
constexpr double kOctaveScales[1 << kLogStepBits] = {{
{rows(scales, 4)}
}};
}}  // namespace

// The scales of d's bits, read as a whole number, are the same in every octave; those of d itself
// are theirs times 2^(52 - octave), exactly.
alignas(64) constinit const std::array<double, kLog10StepCount> kLogScales = [] {{
    std::array<double, kLog10StepCount> scales{{}};
    for (int step = 0; step < kLog10StepCount; ++step) {{
        const double octaveUnit = static_cast<double>(1 << (step >> kLogStepBits));
        scales[step] = kOctaveScales[step % (1 << kLogStepBits)] * (0x1p52 / octaveUnit);
    }}
    return scales;
}}();

alignas(64) constinit const std::array<double, kLog10StepCount> kRestScales = [] {{
    std::array<double, kLog10StepCount> scales{{}};
    for (int step = 0; step < kLog10StepCount; ++step) scales[step] = kOctaveScales[step % (1 << kLogStepBits)];
    return scales;
}}();

alignas(64) const double kPow10Steps[1 << kPow10StepBits] = {{
{rows(pow10, 4)}
}};

}}  // namespace huge_number_detail""")
    assert len(logs) == 3 * steps + 128


if __name__ == "__main__":
    main()
