#pragma once
// A figure kept with the inputs it was worked out from, and worked out again only when it is
// asked for with other inputs. For the prices and powers the frame asks for again and again
// while the levels behind them seldom change: the inputs are compared on every ask, so a record
// changed behind the figure's back never leaves it stale. Inputs are compared with ==, so a
// double among them is best given by its bits (Bits below): 0.0 == -0.0, and a NaN never equals.
#include <bit>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/huge_number.hpp"

template <class Inputs, class Value>
class Remembered {
public:
    template <class Compute>
    const Value& Get(const Inputs& inputs, Compute compute) {
        if (!inputs_ || !(*inputs_ == inputs)) {
            value_ = compute();
            inputs_ = inputs;
        }
        return value_;
    }

private:
    std::optional<Inputs> inputs_;
    Value value_{};
};

inline std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }
using NumberBits = std::pair<std::uint64_t, std::int64_t>;
inline NumberBits Bits(const HugeNumber& x) { return {Bits(x.mantissa), x.exponent}; }
