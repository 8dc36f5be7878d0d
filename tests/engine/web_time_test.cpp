/*
 * Tests the way from a time server's answer to a DateTime in three steps: the parser alone, one
 * blocking fetch against a local server, and the client that hands out a future. Every kind of
 * failure ends in an empty optional, not in an exception. The tests compare against one fixed
 * moment.
 */
#include "engine/web_time.hpp"

#include <gtest/gtest.h>

#include "tests/local_server.hpp"

using namespace engine;
using namespace std::chrono_literals;

namespace {
const DateTime kMoment = DateTime::FromUnixSeconds(1'798'371'597);  // 2026-12-27T11:39:57Z
}  // namespace

TEST(WebTime, ParsesPlausibleAnswersOnly) {
    // 13:39:57 at +02:00 is 11:39:57 UTC and so the same moment. A quoted number and one written
    // with an exponent are not integers and are refused.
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
        // The body is as good as the one above, so only the status can be the reason for the
        // refusal.
        LocalServer server(HttpAnswer(503, R"({"unixtime":1798371597})"));
        EXPECT_EQ(FetchWebTime(server.url(), 2s), std::nullopt);
    }
    for (const char* refused : {"http://127.0.0.1:1/", "file:///etc/passwd", "ftp://127.0.0.1/", "not a url", ""})
        EXPECT_EQ(FetchWebTime(refused, 2s), std::nullopt) << refused;
}

TEST(WebTime, TheClientNeverBlocksAndGivesUpAtTheTimeout) {
    LocalServer silent("");
    WebTimeClient client(silent.url(), 2s);
    auto started = std::chrono::steady_clock::now();
    auto answer = client.Fetch();
    EXPECT_EQ(answer.wait_for(0s), std::future_status::timeout) << "Fetch returns before the answer";
    EXPECT_EQ(client.Fetch().wait_for(0s), std::future_status::timeout);  // the same request, not a second one
    // get() would block without limit on an answer that never comes, so a bounded wait goes first
    // and ends the test if it fails.
    ASSERT_EQ(answer.wait_for(60s), std::future_status::ready);
    EXPECT_EQ(answer.get(), std::nullopt);
    // Far above the timeout of two seconds, to leave room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 30s) << "gives up at its timeout, not never";

    WebTimeClient offline("http://127.0.0.1:1/", 2s);
    auto none = offline.Fetch();
    ASSERT_EQ(none.wait_for(60s), std::future_status::ready);
    EXPECT_EQ(none.get(), std::nullopt);
}
