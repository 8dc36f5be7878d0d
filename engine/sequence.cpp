#include "engine/sequence.hpp"

#include <utility>

namespace engine {

namespace {
// Frame times summed in float drift a little; a wait this close to its end is over.
constexpr float kWaitTolerance = 1e-4f;
}  // namespace

void Sequence::Step(float scaledDt, float unscaledDt) {
    if (Done()) return;
    auto& p = handle_.promise();
    if (begun_) {
        using Wait = promise_type::Wait;
        if (p.wait == Wait::Scaled || p.wait == Wait::Unscaled) {
            p.remaining -= p.wait == Wait::Scaled ? scaledDt : unscaledDt;
            if (p.remaining > kWaitTolerance) return;
        }
    }
    begun_ = true;
    p.wait = promise_type::Wait::None;
    handle_.resume();
    if (p.error) std::rethrow_exception(std::exchange(p.error, nullptr));
}

}  // namespace engine
