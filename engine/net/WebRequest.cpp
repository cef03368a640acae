#include "engine/net/WebRequest.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

namespace engine {

namespace {
std::string percentEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The address as a message may show it: control characters written as \xNN.
std::string printable(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

struct Url {
    std::string host, port = "80", path = "/";
};

bool parseUrl(const std::string& url, Url& out, std::string& error) {
    const std::string scheme = "http://";
    if (url.rfind("https://", 0) == 0) {
        error = "https isn't supported: " + printable(url);
        return false;
    }
    if (url.rfind(scheme, 0) != 0) {
        error = "not an http:// address: " + printable(url);
        return false;
    }
    std::string rest = url.substr(scheme.size());
    const size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    if (slash != std::string::npos) out.path = rest.substr(slash);
    const size_t colon = authority.rfind(':');
    if (colon != std::string::npos) {
        out.port = authority.substr(colon + 1);
        authority = authority.substr(0, colon);
    }
    out.host = authority;
    if (out.host.empty()) {
        error = "no host in " + printable(url);
        return false;
    }
    // The host and path go into the request line and the Host header as they are: a line
    // break, a space or a control character there would end the line and let the rest of
    // the address write headers (or a whole second request) of its own.
    for (unsigned char c : out.host) {
        if (!std::isalnum(c) && c != '-' && c != '.') {
            error = "the host of " + printable(url) + " may hold only letters, digits, '-' and '.'";
            return false;
        }
    }
    const bool portOk = !out.port.empty() && out.port.size() <= 5 &&
                        std::all_of(out.port.begin(), out.port.end(), [](unsigned char c) { return std::isdigit(c); }) &&
                        std::stoi(out.port) >= 1 && std::stoi(out.port) <= 65535;
    if (!portOk) {
        error = "the port of " + printable(url) + " is not a number from 1 to 65535";
        return false;
    }
    for (unsigned char c : out.path) {
        if (c <= 0x20 || c == 0x7f) {
            error = "the path of " + printable(url) + " holds a space or a control character; escape it";
            return false;
        }
    }
    return true;
}

// Body of a chunked reply; an empty result with `ok` false when it is malformed.
std::string dechunk(const std::string& body, bool& ok) {
    std::string out;
    size_t at = 0;
    ok = false;
    while (at < body.size()) {
        const size_t eol = body.find("\r\n", at);
        if (eol == std::string::npos) return out;
        const size_t size = std::strtoul(body.substr(at, eol - at).c_str(), nullptr, 16);
        if (size == 0) {
            ok = true;
            return out;
        }
        if (eol + 2 + size > body.size()) return out;
        out.append(body, eol + 2, size);
        at = eol + 2 + size + 2;
    }
    return out;
}
}  // namespace

std::string WebRequest::encodeForm(const Form& form) {
    std::string out;
    for (const auto& [k, v] : form) {
        if (!out.empty()) out += '&';
        out += percentEncode(k) + "=" + percentEncode(v);
    }
    return out;
}

std::shared_ptr<WebRequest> WebRequest::get(std::string url) { return start(std::move(url), "GET", ""); }

std::shared_ptr<WebRequest> WebRequest::post(std::string url, Form form) {
    return start(std::move(url), "POST", encodeForm(form));
}

std::shared_ptr<WebRequest> WebRequest::start(std::string url, std::string method, std::string body) {
    std::shared_ptr<WebRequest> request(new WebRequest());
    // The thread keeps the request alive until it is done, whoever still holds it.
    std::thread([request, url = std::move(url), method = std::move(method), body = std::move(body)] {
        request->run(url, method, body);
        request->done_ = true;
    }).detach();
    return request;
}

void WebRequest::run(const std::string& url, const std::string& method, const std::string& body) {
    Url u;
    if (!parseUrl(url, u, error_)) return;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (int rc = getaddrinfo(u.host.c_str(), u.port.c_str(), &hints, &found); rc != 0) {
        error_ = "can't resolve " + u.host + ": " + gai_strerror(rc);
        return;
    }
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (fd < 0) continue;
        timeval tv{kTimeoutSeconds, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        if (connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd < 0) {
        error_ = "can't connect to " + u.host + ":" + u.port;
        return;
    }
    std::string request = method + " " + u.path + " HTTP/1.1\r\nHost: " + u.host + "\r\nConnection: close\r\n";
    if (method == "POST")
        request += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    request += "\r\n" + body;
    for (size_t sent = 0; sent < request.size();) {
        const ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            close(fd);
            error_ = "sending to " + u.host + " failed";
            return;
        }
        sent += static_cast<size_t>(n);
    }
    std::string reply;
    char buffer[4096];
    for (;;) {
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n < 0) {
            close(fd);
            error_ = "no reply from " + u.host + " within " + std::to_string(kTimeoutSeconds) + " s";
            return;
        }
        if (n == 0) break;
        reply.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    const size_t headerEnd = reply.find("\r\n\r\n");
    if (reply.rfind("HTTP/", 0) != 0 || headerEnd == std::string::npos) {
        error_ = "malformed reply from " + u.host;
        return;
    }
    code_ = std::atoi(reply.c_str() + reply.find(' ') + 1);
    std::string headers = reply.substr(0, headerEnd);
    for (char& c : headers) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    text_ = reply.substr(headerEnd + 4);
    if (headers.find("transfer-encoding: chunked") != std::string::npos) {
        bool ok;
        text_ = dechunk(text_, ok);
        if (!ok) error_ = "malformed chunked reply from " + u.host;
    }
    if (error_.empty() && (code_ < 200 || code_ >= 300)) error_ = "HTTP " + std::to_string(code_);
}

}  // namespace engine
