#pragma once
// A plain HTTP/1.1 request (GET, or POST of a web form) run on a thread of its own. Only
// http:// addresses: there is no TLS library in the engine, and an https:// address is an
// error saying so, not a silent failure.
#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class WebRequest {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    static std::shared_ptr<WebRequest> get(std::string url);
    static std::shared_ptr<WebRequest> post(std::string url, Form form);

    // The other accessors may be read once isDone() is true.
    bool isDone() const { return done_; }
    const std::string& error() const { return error_; }
    const std::string& text() const { return text_; }
    int responseCode() const { return code_; }

    static std::string encodeForm(const Form& form);
    static constexpr int kTimeoutSeconds = 10;

private:
    WebRequest() = default;
    static std::shared_ptr<WebRequest> start(std::string url, std::string method, std::string body);
    void run(const std::string& url, const std::string& method, const std::string& body);

    std::atomic<bool> done_{false};
    std::string error_;
    std::string text_;
    int code_ = 0;
};

}  // namespace engine
