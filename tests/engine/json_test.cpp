/*
 * Checks that JSON text survives a round trip and that typed reads refuse values they can't
 * represent. Text from WriteJson is compared byte for byte, then given to ReadJson, whose result
 * tests true on success and otherwise carries an error string. Values are then taken out with
 * JsonGet, whose result tests false when the key, kind or range doesn't fit.
 */
#include "engine/json.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

TEST(Json, WritesCompactlyInInsertionOrder) {
    Json record;
    record["VUID"] = "R12PD";
    // The exponent is 2^53 + 1, the smallest positive integer a double can't hold. Passing through
    // a double would bring it back ending in 992.
    record["coins"] = {{"mantissa", 1.2345678901234567}, {"exponent", std::int64_t{9007199254740993}}};
    // Widening 0.1f to double gives 0.10000000149011612, hence the long digits in the text.
    // Narrowing them again restores exactly 0.1f.
    record["speed"] = static_cast<double>(0.1f);
    record["name"] = "line\nbreak";
    record["alive"] = true;
    std::string text = WriteJson(Json{{"Items", Json::array({record})}});
    EXPECT_EQ(text, R"({"Items":[{"VUID":"R12PD","coins":{"mantissa":1.2345678901234567,"exponent":9007199254740993},)"
                    R"("speed":0.10000000149011612,"name":"line\nbreak","alive":true}]})");
    auto back = ReadJson(text);
    ASSERT_TRUE(back) << back.error;
    const Json& item = (*back.json)["Items"][0];
    EXPECT_EQ(JsonGet<std::int64_t>(item["coins"], "exponent"), 9007199254740993);
    EXPECT_EQ(JsonGet<float>(item, "speed"), 0.1f);
    // Byte FF can't occur in UTF-8, so the writer puts U+FFFD (EF BF BD) in its place and keeps
    // the rest.
    EXPECT_EQ(WriteJson(Json(std::string("bad \xff utf8"))), "\"bad \xEF\xBF\xBD utf8\"");
    EXPECT_EQ(WriteJson(Json(std::nan(""))), "null");
}

TEST(Json, ReadErrorsSayWhere) {
    auto bad = ReadJson("{\"a\":1,");
    EXPECT_FALSE(bad);
    EXPECT_NE(bad.error.find("parse error"), std::string::npos);
    EXPECT_FALSE(ReadJson(""));
    EXPECT_FALSE(ReadJson("[NaN]"));
}

TEST(Json, TypedGettersCheckKindAndRange) {
    Json object = *ReadJson(R"({"i":7,"neg":-3,"big":4294967296,"huge":18446744073709551615,"f":1.5,)"
                            R"("tooBigForFloat":1e300,"s":"x","b":false,"n":null,"arr":[1]})").json;
    EXPECT_EQ(JsonGet<std::int32_t>(object, "i"), 7);
    EXPECT_EQ(JsonGet<std::int32_t>(object, "neg"), -3);
    // This is 2^32, above the int32 limit of 2147483647, and must be refused, not wrapped to 0.
    EXPECT_FALSE(JsonGet<std::int32_t>(object, "big"));
    EXPECT_EQ(JsonGet<std::int64_t>(object, "big"), 4294967296);
    // This is 2^64 - 1. A plain cast to int64 would turn it into -1.
    EXPECT_FALSE(JsonGet<std::int64_t>(object, "huge"));
    // A fraction is refused, not cut to 1, while the integer 7 may widen to 7.0.
    EXPECT_FALSE(JsonGet<std::int32_t>(object, "f"));
    EXPECT_EQ(JsonGet<double>(object, "i"), 7.0);
    EXPECT_EQ(JsonGet<double>(object, "tooBigForFloat"), 1e300);
    EXPECT_FALSE(JsonGet<float>(object, "tooBigForFloat"));
    EXPECT_FALSE(JsonGet<double>(object, "n"));
    EXPECT_FALSE(JsonGet<double>(object, "s"));
    EXPECT_EQ(JsonGet<std::string>(object, "s"), "x");
    EXPECT_EQ(JsonGet<bool>(object, "b"), false);
    EXPECT_FALSE(JsonGet<bool>(object, "i"));
    EXPECT_FALSE(JsonGet<std::int32_t>(object, "missing"));
    EXPECT_FALSE(JsonGet<std::int32_t>(object["arr"], "0"));
    EXPECT_EQ(JsonMember(object, "missing"), nullptr);
    EXPECT_FALSE(JsonAs<double>(Json(std::numeric_limits<double>::infinity())));
}
