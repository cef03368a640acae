/*
 * Checks that a registered sink gets info, warning and error messages alike, and gets nothing once
 * it has been removed.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace engine;

TEST(Log, SinksReceiveEveryLevelAndCanBeRemoved) {
    CaptureSink sink;
    Log::addSink(&sink);
    Log::info("a");
    Log::warning("b");
    Log::error("c");
    Log::removeSink(&sink);
    Log::error("not seen");
    EXPECT_EQ(sink.lines().size(), 3u);
    EXPECT_EQ(sink.count(LogLevel::Error), 1u);
    EXPECT_FALSE(sink.contains("not seen"));
}
