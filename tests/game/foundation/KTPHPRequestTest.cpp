/*
 * Runs KTPHPRequest against a real socket on the loopback and checks both the bytes it sends and
 * how it classes the replies. A server thread takes one connection, reads one full request and
 * sends a canned 200 reply, while the test steps engine frames until the request stops
 * downloading. Reading the captured request joins that thread first, so the text is complete and
 * needs no lock. One server serves one request, so the loops create a new one on each pass.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/core/GameObject.h"
#include "game/foundation/KTPHPRequest.h"
#include "support/EngineTest.h"

using namespace Kelptide::Network;

namespace {
// One-shot HTTP server on the loopback: answers the first request with `reply` and keeps it.
class LocalServer {
public:
    explicit LocalServer(std::string replyBody) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        // The port was left at zero, so the system picked a free one in bind(); this reads it back
        // for url(). Tests running side by side therefore don't collide on a fixed port.
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Listening starts before the constructor returns, so a client that connects before the
        // thread reaches accept() waits in the backlog and is not refused.
        listen(fd_, 1);
        thread_ = std::thread([this, body = std::move(replyBody)] {
            const int c = accept(fd_, nullptr, nullptr);
            // The whole request: its headers, then as many bytes as Content-Length says.
            char buf[8192];
            for (;;) {
                // TCP may deliver the request in pieces, so the text is gathered and examined
                // again after each read.
                const ssize_t n = recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request_.append(buf, static_cast<size_t>(n));
                const size_t end = request_.find("\r\n\r\n");
                if (end == std::string::npos) continue;
                const size_t length = request_.find("Content-Length: ");
                // 16 is the length of "Content-Length: ", and stoul stops at the line end after
                // the digits. A request without that header, such as a GET, counts as having no
                // body.
                const size_t body = length == std::string::npos ? 0 : std::stoul(request_.substr(length + 16));
                // The 4 is the blank line's "\r\n\r\n". With headers ending at offset 100 and a
                // body of 30 bytes, reading stops at 134.
                if (request_.size() >= end + 4 + body) break;
            }
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; a SIGPIPE
            // would end the whole test process.
            send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(c);
        });
    }
    ~LocalServer() {
        // The thread uses fd_ and this object, so it is joined before the socket closes. The join
        // waits for accept(), so a test that creates a server must also connect to it.
        if (thread_.joinable()) thread_.join();
        close(fd_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/score.php"; }
    std::string request() {
        if (thread_.joinable()) thread_.join();
        return request_;
    }

private:
    int fd_;
    int port_ = 0;
    std::thread thread_;
    std::string request_;
};

// Has no behaviour of its own; it is there because a routine needs a component to run on.
struct Host : engine::ComponentT<Host> {};

class KTPHPRequestTest : public EngineTest {
protected:
    void run(KTPHPRequest& r, bool post) {
        auto* host = engine::GameObject::create("host")->addComponent<Host>();
        host->startRoutine(r.PerformRequest(post));
        EXPECT_TRUE(r.Downloading());
        // The sleep gives the server thread time and the frame moves the routine on. 500 turns of
        // 2 ms bound the wait at roughly a second, so a stuck request fails the checks and doesn't
        // hang.
        for (int i = 0; i < 500 && r.Downloading(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            frames(1);
        }
    }
};
}  // namespace

TEST_F(KTPHPRequestTest, PostsTheFormAndReadsTheResponseType) {
    LocalServer server(R"({"fR": {"m": "name_in_use"}})");
    KTPHPRequest r(server.url(), "register");
    r.AddKeyValue("name", "Kerb Rider");
    // A key already present is refused and its first value stays, as the form checked below shows.
    EXPECT_FALSE(r.AddKeyValue("name", "twice"));
    run(r, true);
    EXPECT_FALSE(r.DidErrorOccur()) << r.Error();
    EXPECT_EQ(r.ResponseType, PHPResponseType::name_in_use);
    const std::string sent = server.request();
    EXPECT_NE(sent.find("POST /score.php"), std::string::npos);
    EXPECT_NE(sent.find("_f=register&name=Kerb+Rider"), std::string::npos);
}

TEST_F(KTPHPRequestTest, RepliesWithoutAKnownResponseAreBadParse) {
    // In turn: no "m" at all, an "m" that names no known response, and text that is not JSON.
    for (const char* body : {R"({"fR": {}})", R"({"fR": {"m": "maybe"}})", "not json"}) {
        LocalServer server(body);
        KTPHPRequest r(server.url());
        run(r, false);
        EXPECT_EQ(r.ResponseType, PHPResponseType::BadParse) << body;
        EXPECT_NE(server.request().find("GET /score.php?"), std::string::npos);
    }
}

// A key's or value's "&", "=" or "#" went into the query as it was and added keys of its own;
// a line break in one must not reach the request's lines either way. The same escaping holds
// for the query of a GET and the form body of a POST, seen on the wire.
TEST_F(KTPHPRequestTest, EveryKeyAndValueIsEscapedOnItsOwnInTheQueryAndTheForm) {
    const std::string escaped = "_f=score&name=Rider%26admin%3D1%23x&note=a+b%0D%0AHost%3A+evil&k%3Dy%26=100%25%00";
    for (const bool post : {false, true}) {
        SCOPED_TRACE(post ? "POST" : "GET");
        LocalServer server(R"({"fR": {"m": "success"}})");
        KTPHPRequest r(server.url(), "score");
        r.AddKeyValue("name", "Rider&admin=1#x");
        r.AddKeyValue("note", "a b\r\nHost: evil");
        // The explicit length 5 keeps the NUL in the value; built from the literal alone, the
        // string would stop after "100%" and the %00 would go untested.
        r.AddKeyValue("k=y&", std::string("100%\0", 5));
        EXPECT_EQ(r.ConstructGetData(), escaped);
        run(r, post);
        EXPECT_FALSE(r.DidErrorOccur()) << r.Error();
        EXPECT_EQ(r.ResponseType, PHPResponseType::success);
        const std::string sent = server.request();
        if (post) {
            // rfind() with position 0 matches only at the very start, so this checks the complete
            // request line.
            EXPECT_EQ(sent.rfind("POST /score.php HTTP/1.1\r\n", 0), 0u) << sent;
            EXPECT_NE(sent.find("\r\nContent-Length: " + std::to_string(escaped.size()) + "\r\n"), std::string::npos) << sent;
            EXPECT_EQ(sent.substr(sent.find("\r\n\r\n") + 4), escaped) << sent;
        } else {
            EXPECT_EQ(sent.rfind("GET /score.php?" + escaped + " HTTP/1.1\r\n", 0), 0u) << sent;
        }
        EXPECT_EQ(sent.find("Host: evil"), std::string::npos) << sent;
    }
}

TEST_F(KTPHPRequestTest, ErrorsWithoutARequestAndForUnreachableAddresses) {
    KTPHPRequest none("http://127.0.0.1:1/x");
    EXPECT_TRUE(none.DidErrorOccur());
    EXPECT_EQ(none.Error(), "Download data was null");
    // run() expects Downloading() to be true straight after the start, so a refused connection or
    // an unsupported scheme may only show as an error once the routine is under way.
    run(none, false);
    EXPECT_TRUE(none.DidErrorOccur());
    EXPECT_NE(none.Error().find("can't connect"), std::string::npos);
    KTPHPRequest secure("https://example.invalid/x");
    run(secure, true);
    EXPECT_NE(secure.Error().find("https isn't supported"), std::string::npos);
}
