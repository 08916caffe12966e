/*
 * Checks how values turn into JSON and back, how lookups fall back, and which texts the parser
 * refuses.
 */
#include "platform/store/Value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace thornvale {
namespace {

TEST(Value, WritesWholeNumbersWithoutAFractionAndReadsItsOwnJsonBack)
{
    const Value value = Value::Map{{"list", Value::List{nullptr, 3, -0.1, true, "é\"", Value::List{}}},
                                   {"date", 1798303765123.0},
                                   {"none", Value::Map{}}};

    // Keys come out sorted, "date" before "list", while the list keeps its order.
    EXPECT_EQ(value.toJson(), R"({"date":1798303765123,"list":[null,3,-0.1,true,"é\"",[]],"none":{}})");
    EXPECT_EQ(Value::parse(value.toJson()), value);
    // JSON has no NaN, so it becomes null, and a byte that is not UTF-8 becomes the replacement
    // character.
    EXPECT_EQ(Value(Value::List{NAN, "\xFF"}).toJson(), "[null,\"\uFFFD\"]");
}

TEST(Value, WhatIsAbsentOrOfAnotherTypeReadsAsTheFallback)
{
    const Value value = *Value::parse(R"({"a": [2.5, 2147483648, -2147483648, "7"]})");

    EXPECT_EQ(value["a"][0].asInt(9), 9);
    // One more than the largest 32-bit int gives the fallback; the smallest int on the next line
    // still fits.
    EXPECT_EQ(value["a"][1].asInt(9), 9);
    EXPECT_EQ(value["a"][2].asInt(9), -2147483648);
    EXPECT_EQ(value["a"][3].asNumber(9), 9);
    EXPECT_TRUE(value["a"][4]["deeper"][0].isNull());
}

TEST(Value, RefusesMalformedAndBottomlessJson)
{
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    const std::string bottomless = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& json : std::vector<std::string>{"", "{\"a\":", "[1] 2", "\"\xFF\"", bottomless})
        EXPECT_FALSE(Value::parse(json)) << json.substr(0, 20);
}

} // namespace
} // namespace thornvale
