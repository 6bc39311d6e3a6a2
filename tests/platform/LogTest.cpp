/*
 * Swaps in a recording sink for one warning, then puts the previous one back, because the lambda
 * refers to a local vector that ends with the test.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"

using namespace brivex;

TEST(Log, SinkReceivesLevelAndText) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    auto previous = Log::SetSink([&](LogLevel l, std::string_view m) { lines.emplace_back(l, std::string(m)); });
    Log::Warning("key player.currency.coins is not a number");
    Log::SetSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, LogLevel::Warning);
    EXPECT_EQ(lines[0].second, "key player.currency.coins is not a number");
}
