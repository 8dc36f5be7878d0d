/*
 * Asks a web service for the time and turns its JSON answer into a DateTime, or an empty optional
 * when a step fails. WebTimeClient::Fetch starts a thread that runs the blocking FetchWebTime,
 * which gathers the body through Collect and hands it to ParseWebTimeAnswer; the result comes back
 * through a shared future. Fetch takes no lock around worker_ and current_, so calls on one client
 * belong on one thread.
 */
#include "engine/web_time.hpp"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "engine/json.hpp"
#include "engine/settings.hpp"

namespace engine {
namespace {

constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

bool Plausible(DateTime moment) {
    static const DateTime kEarliest = *DateTime::FromCivil({2020, 1, 1});
    static const DateTime kLatest = *DateTime::FromCivil({2200, 1, 1});
    return moment >= kEarliest && moment <= kLatest;
}

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    std::size_t bytes = size * count;
    // A return value other than the chunk's size makes curl fail the transfer, so a cut-off body
    // is never parsed. With 60 KiB gathered, an 8 KiB chunk is refused whole; exactly 64 KiB still
    // passes.
    if (body.size() + bytes > kMaxAnswerBytes) return 0;  // aborts the transfer
    body.append(data, bytes);
    return bytes;
}

}  // namespace

std::optional<DateTime> ParseWebTimeAnswer(std::string_view body) {
    JsonReadResult answer = ReadJson(body);
    if (!answer) return std::nullopt;
    std::optional<DateTime> moment;
    // "unixtime" wins when both fields are there; the text is read only when no integer was
    // obtained.
    if (auto seconds = JsonGet<std::int64_t>(*answer.json, "unixtime"))
        moment = DateTime::FromUnixSeconds(*seconds);
    else if (auto text = JsonGet<std::string>(*answer.json, "utc_datetime"))
        moment = ParseIso8601(*text);
    return moment && Plausible(*moment) ? moment : std::nullopt;
}

std::optional<DateTime> FetchWebTime(const std::string& endpoint, std::chrono::milliseconds timeout) {
    if (endpoint.rfind("https://", 0) != 0 && endpoint.rfind("http://", 0) != 0) return std::nullopt;
    static std::once_flag curlReady;
    // Workers of several clients can arrive here together; call_once holds the others back until
    // curl is initialised.
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return std::nullopt;
    std::string body;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, endpoint.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect keeps its 3xx status and so fails the test for 200 below.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Limits the whole transfer and with it the join in the destructor. libcurl takes 0 as no
    // limit, so the timeout must be positive.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    if (curl_easy_perform(c) != CURLE_OK) return std::nullopt;
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    return status == 200 ? ParseWebTimeAnswer(body) : std::nullopt;
}

WebTimeClient::WebTimeClient(std::string endpoint, std::chrono::milliseconds timeout)
    : endpoint_(std::move(endpoint)), timeout_(timeout) {}

WebTimeClient::WebTimeClient(const Settings& settings)
    : WebTimeClient(settings.GetString(kWebTimeEndpointSetting, kDefaultWebTimeEndpoint)) {}

WebTimeClient::~WebTimeClient() {
    if (worker_.joinable()) worker_.join();
}

std::shared_future<std::optional<DateTime>> WebTimeClient::Fetch() {
    if (current_.valid() && current_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return current_;
    // Assigning to a std::thread that is still joinable ends the program, so the old worker is
    // joined first.
    if (worker_.joinable()) worker_.join();  // finished: its answer is in
    std::promise<std::optional<DateTime>> answer;
    current_ = answer.get_future().share();
    // The worker gets its own copies of the endpoint and timeout and never touches the client.
    worker_ = std::thread([endpoint = endpoint_, timeout = timeout_, answer = std::move(answer)]() mutable {
        answer.set_value(FetchWebTime(endpoint, timeout));
    });
    return current_;
}

}  // namespace engine
