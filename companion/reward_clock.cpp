/*
 * Polls a web time request without blocking and turns its answer into an offset that later calls
 * add to the game's clock.
 */
#include "companion/reward_clock.hpp"

#include "engine/web_time.hpp"

RewardClock::RewardClock(const engine::Clock& clock, engine::WebTimeClient* web)
    : clock_(clock), web_(web), settled_(web == nullptr) {
    if (web_) Ask();
}

void RewardClock::Ask() {
    pending_ = web_->Fetch();
    askedAt_ = std::chrono::steady_clock::now();
}

std::optional<engine::DateTime> RewardClock::Now() {
    if (pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        if (std::optional<engine::DateTime> answer = pending_.get()) webAhead_ = *answer - clock_.Now();
        // Dropping the future makes valid() false, so the answer is taken once and the retry test
        // below can pass.
        pending_ = {};
        settled_ = true;
    }
    if (!settled_) return std::nullopt;
    if (web_ && !webAhead_ && !pending_.valid() && std::chrono::steady_clock::now() - askedAt_ >= kRetryAfter) Ask();
    return clock_.Now() + webAhead_.value_or(engine::TimeSpan{});
}
