#include "engine/web_time.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>

using namespace engine;
using namespace std::chrono_literals;

namespace {
// Accepts one connection on 127.0.0.1 and sends `reply` (nothing at all when it is empty).
class LocalServer {
public:
    explicit LocalServer(std::string reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(fd_, 1);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            char request[4096];
            (void)::recv(client, request, sizeof request, 0);
            if (!reply_.empty()) (void)::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            if (reply_.empty())
                while (!stop_) std::this_thread::sleep_for(10ms);
            ::close(client);
        });
    }
    ~LocalServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        thread_.join();
        ::close(fd_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/time"; }

private:
    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

std::string HttpAnswer(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

const DateTime kMoment = DateTime::FromUnixSeconds(1'798'371'597);  // 2026-12-27T11:39:57Z
}  // namespace

TEST(WebTime, ParsesPlausibleAnswersOnly) {
    struct Case {
        const char* body;
        std::optional<DateTime> expected;
    } cases[] = {
        {R"({"unixtime":1798371597,"utc_datetime":"2026-12-27T11:39:57.123456+00:00"})", kMoment},
        {R"({"utc_datetime":"2026-12-27T11:39:57+00:00"})", kMoment},
        {R"({"utc_datetime":"2026-12-27T13:39:57.000+02:00"})", kMoment},
        {R"({"unixtime":0})", std::nullopt},                 // 1970: not plausible
        {R"({"unixtime":99999999999})", std::nullopt},       // year 5138
        {R"({"unixtime":"1798371597"})", std::nullopt},
        {R"({"unixtime":1.798e9})", std::nullopt},
        {R"({"utc_datetime":"yesterday"})", std::nullopt},
        {R"([1798371597])", std::nullopt},
        {"<html>busy</html>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseWebTimeAnswer(c.body), c.expected) << c.body;
}

TEST(WebTime, FetchesFromAnEndpointAndFailsQuietly) {
    {
        LocalServer server(HttpAnswer(200, R"({"unixtime":1798371597})"));
        EXPECT_EQ(FetchWebTime(server.url(), 2s), kMoment);
    }
    {
        LocalServer server(HttpAnswer(503, R"({"unixtime":1798371597})"));
        EXPECT_EQ(FetchWebTime(server.url(), 2s), std::nullopt);
    }
    for (const char* refused : {"http://127.0.0.1:1/", "file:///etc/passwd", "ftp://127.0.0.1/", "not a url", ""})
        EXPECT_EQ(FetchWebTime(refused, 2s), std::nullopt) << refused;
}

TEST(WebTime, TheClientNeverBlocksAndGivesUpAtTheTimeout) {
    LocalServer silent("");
    WebTimeClient client(silent.url(), 300ms);
    auto started = std::chrono::steady_clock::now();
    auto answer = client.Fetch();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 50ms);
    EXPECT_EQ(answer.wait_for(0s), std::future_status::timeout);
    EXPECT_EQ(client.Fetch().wait_for(0s), std::future_status::timeout);  // the same request, not a second one
    ASSERT_EQ(answer.wait_for(3s), std::future_status::ready);
    EXPECT_EQ(answer.get(), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);

    WebTimeClient offline("http://127.0.0.1:1/", 2s);
    auto none = offline.Fetch();
    ASSERT_EQ(none.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(none.get(), std::nullopt);
}
