#pragma once
// The current time from a web time service, which the daily reward trusts instead of the device
// clock. A request is an HTTP(S) GET with a timeout to the endpoint (a setting); the JSON answer
// gives "unixtime" (seconds) or "utc_datetime" (ISO-8601) and must be plausible. Any failure
// (no network, timeout, a bad status, an odd answer) gives an empty result.
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/datetime.hpp"

namespace engine {

class Settings;

inline constexpr std::string_view kWebTimeEndpointSetting = "WebTimeEndpoint";
inline constexpr std::string_view kDefaultWebTimeEndpoint = "https://worldtimeapi.org/api/timezone/Etc/UTC";

// The time in an answer, or empty when it has none or it is outside 2020 .. 2200.
std::optional<DateTime> ParseWebTimeAnswer(std::string_view body);

// One blocking request; only http:// and https:// endpoints, no redirects, answers up to 64 KiB.
std::optional<DateTime> FetchWebTime(const std::string& endpoint, std::chrono::milliseconds timeout);

// Runs requests on its own worker thread so a frame never waits: poll the future with
// wait_for(0s). The destructor waits for a running request, at most the timeout.
class WebTimeClient {
public:
    explicit WebTimeClient(std::string endpoint, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    explicit WebTimeClient(const Settings& settings);  // the endpoint from its setting
    ~WebTimeClient();
    WebTimeClient(const WebTimeClient&) = delete;
    WebTimeClient& operator=(const WebTimeClient&) = delete;

    // Starts a request, or hands out the one still running.
    std::shared_future<std::optional<DateTime>> Fetch();

private:
    std::string endpoint_;
    std::chrono::milliseconds timeout_;
    std::thread worker_;
    std::shared_future<std::optional<DateTime>> current_;
};

}  // namespace engine
