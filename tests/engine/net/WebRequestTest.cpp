// Addresses that would break the request line or the Host header are refused before any
// connection: a line break or space in them used to go onto the wire as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/net/WebRequest.h"

namespace {

std::string errorOf(const std::shared_ptr<engine::WebRequest>& request) {
    for (int i = 0; i < 1000 && !request->isDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return request->isDone() ? request->error() : "still running";
}

}  // namespace

TEST(WebRequestTest, AddressesThatWouldBreakTheRequestAreRefused) {
    struct Case {
        std::string url;
        const char* fragment;
    };
    const Case cases[] = {
        {"http://127.0.0.1:1/a\r\nX-Injected: 1", "the path of"},
        {"http://127.0.0.1:1/a b", "the path of"},
        {std::string("http://127.0.0.1:1/a\0b", 22), "the path of"},
        {"http://127.0.0.1:1/tab\there", "the path of"},
        {"http://exa\r\nmple.org/", "the host of"},
        {"http://ho st/", "the host of"},
        {"http://example.org\t/", "the host of"},
        {"http://example.org%0d%0aX:1/", "the host of"},
        {"http://user@example.org/", "the host of"},
        {"http://example.org:80x/", "the port of"},
        {"http://example.org:99999/", "the port of"},
        {"http://example.org:/", "the port of"},
    };
    for (const Case& c : cases) {
        for (const auto& request : {engine::WebRequest::get(c.url), engine::WebRequest::post(c.url, {{"k", "v"}})}) {
            const std::string error = errorOf(request);
            EXPECT_NE(error.find(c.fragment), std::string::npos) << c.url << ": " << error;
            EXPECT_EQ(error.find('\r'), std::string::npos) << "the message shows control characters escaped";
            EXPECT_EQ(error.find('\n'), std::string::npos);
        }
    }
    // A well-formed address goes as far as the connection.
    EXPECT_NE(errorOf(engine::WebRequest::get("http://127.0.0.1:1/ok?x=1%20")).find("can't connect"), std::string::npos);
}

TEST(WebRequestTest, FormValuesAreEscapedOneByOne) {
    EXPECT_EQ(engine::WebRequest::encodeForm({{"name", "a&b=c #d"}, {"k y", "100%\r\n"}}),
              "name=a%26b%3Dc+%23d&k+y=100%25%0D%0A");
}
