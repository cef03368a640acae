/*
 * Checks an application id or web address, makes a link of it and sends it down one shared path
 * that records it, logs it and may start the desktop's link opener. The check comes first, so a
 * refused link is neither recorded nor launched. The record and the switch for outside opening are
 * shared by the whole process. A true result means the link was accepted, not that a page
 * appeared; false means it was refused or the opener could not be started.
 */
#include "platform/device/AppStore.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace platform {

namespace {
struct State {
    std::mutex mutex;
    bool external = false;
    std::vector<std::string> links;
};
State& state() {
    static State s;
    return s;
}

// The id goes into the link unescaped, so characters with a meaning there must not pass:
// "com.example.game_2" is accepted, "com.example&x=1" fails at the '&'. An empty id is refused
// too.
bool validId(std::string_view id) {
    if (id.empty()) return false;
    for (char c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_')) return false;
    return true;
}

// Either an X11 or a Wayland display will do; a variable that is set but empty counts as none.
bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

bool onPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view rest(path);
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        // At the last folder there is no colon left, and substr with npos takes the whole rest.
        // "/usr/bin:/bin" gives "/usr/bin", then "/bin".
        const std::string_view dir = rest.substr(0, colon);
        std::error_code ec;
        const auto file = std::filesystem::path(std::string(dir)) / program;
        // The error_code form of exists keeps a folder that can't be read from throwing; the
        // search just goes on.
        if (!dir.empty() && std::filesystem::exists(file, ec) && ::access(file.c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return false;
}

// Started without a shell (the link is one argument, never parsed) and reaped off the main
// thread so the game neither waits for the browser nor leaves a zombie behind.
bool launch(const std::string& link) {
    // argv needs writable text, so the program name and the link are copied into local buffers.
    char program[] = "xdg-open";
    std::string arg = link;
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    // Success only says that the process was started; its exit status is collected by the thread
    // below and dropped.
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return false;
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return true;
}
bool validWebAddress(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || url.substr(0, scheme.size()) != scheme) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

// Recorded and logged always; handed to the desktop only when the app turned that on.
bool openLink(const char* what, const std::string& link) {
    // Copied under the lock, so the lock is free again before the slower work of logging and
    // launching.
    bool external = false;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        s.links.push_back(link);
        external = s.external;
    }
    engine::Log::info(std::string("AppStore: ") + what + " " + link);
    if (!external) return true;
    if (!hasDisplay() || !onPath("xdg-open")) {
        engine::Log::info("AppStore: no display or no xdg-open; the link is only logged");
        return true;
    }
    if (!launch(link)) {
        engine::Log::warning("AppStore: xdg-open could not be started for " + link);
        return false;
    }
    return true;
}
}  // namespace

std::string AppStore::detailsLink(std::string_view applicationId) {
    return "market://details?id=" + std::string(applicationId);
}

bool AppStore::openDetailsPage(std::string_view applicationId) {
    if (!validId(applicationId)) {
        engine::Log::error("AppStore: refused to open the store page of the application id \"" +
                           std::string(applicationId) + "\" (letters, digits, '.' and '_' only)");
        return false;
    }
    return openLink("store page", detailsLink(applicationId));
}

bool AppStore::openWebPage(std::string_view url) {
    if (!validWebAddress(url)) {
        engine::Log::error("AppStore: refused to open the web page \"" + std::string(url) +
                           "\" (an https:// address without spaces only)");
        return false;
    }
    return openLink("web page", std::string(url));
}

void AppStore::setOpensExternally(bool on) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.external = on;
}

bool AppStore::opensExternally() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.external;
}

const std::vector<std::string>& AppStore::openedLinks() { return state().links; }

void AppStore::reset() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.external = false;
    s.links.clear();
}

}  // namespace platform
