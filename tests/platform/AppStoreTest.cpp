// The store link is recorded and logged; ids that could be read as more than an id are refused.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/device/AppStore.h"

// Opened links are kept in static state that outlasts a test, so it is reset at both ends. The
// list is checked for emptiness before the one good id, whose letters, dots, underscore and digit
// must all pass.
TEST(AppStoreTest, RefusesIdsThatCouldBeReadAsMoreThanAnId) {
    platform::AppStore::reset();
    engine::CaptureSink log;
    engine::Log::addSink(&log);
    for (const char* id : {"", "a b", "id;rm -rf", "x&y=1", "../etc"}) EXPECT_FALSE(platform::AppStore::openDetailsPage(id)) << id;
    EXPECT_TRUE(platform::AppStore::openedLinks().empty());
    EXPECT_TRUE(log.contains("refused"));
    EXPECT_TRUE(platform::AppStore::openDetailsPage("com.example_game.v2"));
    engine::Log::removeSink(&log);
    platform::AppStore::reset();
}

TEST(AppStoreTest, WebPagesOpenOnlyPlainHttpsAddresses) {
    platform::AppStore::reset();
    engine::CaptureSink log;
    engine::Log::addSink(&log);
    // Among the refused are an https address without a host, other schemes, a space, and a line
    // break with an option after it.
    for (const char* url : {"", "https://", "http://example.org/privacy", "file:///etc/passwd", "https://a b",
                            "https://x\n--help", "javascript:alert(1)"})
        EXPECT_FALSE(platform::AppStore::openWebPage(url)) << url;
    EXPECT_TRUE(platform::AppStore::openedLinks().empty());
    EXPECT_TRUE(log.contains("refused to open the web page"));
    EXPECT_TRUE(platform::AppStore::openWebPage("https://example.org/privacy?lang=en"));
    // The exact comparison shows that the query is kept and that no refused address was recorded
    // before it.
    EXPECT_EQ(platform::AppStore::openedLinks(), std::vector<std::string>{"https://example.org/privacy?lang=en"});
    EXPECT_TRUE(log.contains("web page https://example.org/privacy"));
    engine::Log::removeSink(&log);
    platform::AppStore::reset();
}
