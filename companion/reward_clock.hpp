#pragma once
// The daily reward's "now". A player could move the device clock a day ahead, so the reward asks
// the web time service once and carries its answer forward with the game's clock; when the
// service cannot be reached or answers nonsense, the game's clock stands in, so the reward still
// works with no network. A failed request is asked again a minute later.
#include <chrono>
#include <future>
#include <optional>

#include "engine/datetime.hpp"

namespace engine {
class WebTimeClient;
}

class RewardClock {
public:
    static constexpr std::chrono::seconds kRetryAfter{60};

    // Without a web client the game's clock is the time at once.
    RewardClock(const engine::Clock& clock, engine::WebTimeClient* web);

    // Empty only while the first request is still on its way.
    std::optional<engine::DateTime> Now();

private:
    void Ask();
    const engine::Clock& clock_;
    engine::WebTimeClient* web_;
    std::shared_future<std::optional<engine::DateTime>> pending_;
    std::optional<engine::TimeSpan> webAhead_;  // web time minus the game's clock, once answered
    bool settled_ = false;                      // the first request has finished either way
    std::chrono::steady_clock::time_point askedAt_;
};
