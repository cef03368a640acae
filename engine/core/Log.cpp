/*
 * Sends each message to the console and to every registered sink, one message at a time under a
 * single mutex. The sink list and console level are shared state that is touched only under that
 * mutex. CaptureSink has its own mutex, so its lines can be read while other threads log.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// Built on first use, so logging from another file's static initializer works.
std::vector<LogSink*>& sinks() {
    static std::vector<LogSink*> s;
    return s;
}
LogLevel& consoleLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void CaptureSink::write(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(message)});
}

// Returns a copy, which later writes cannot change.
std::vector<CaptureSink::Line> CaptureSink::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool CaptureSink::contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

size_t CaptureSink::count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

void CaptureSink::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

std::mutex& Log::mutex() {
    static std::mutex m;
    return m;
}

void Log::write(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex());
    // The level filters the console alone; sinks still get the lines it drops.
    if (level >= consoleLevel()) {
        std::FILE* out = level == LogLevel::Info ? stdout : stderr;
        // The length is passed because a string_view need not end in a null.
        std::fprintf(out, "[%s] %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
        std::fflush(out);
    }
    // The mutex is held here and is not recursive, so a sink must not call Log from its write.
    for (LogSink* sink : sinks()) sink->write(level, message);
}

void Log::addSink(LogSink* sink) {
    std::lock_guard lock(mutex());
    sinks().push_back(sink);
}

void Log::removeSink(LogSink* sink) {
    std::lock_guard lock(mutex());
    auto& s = sinks();
    // Removes every entry of a sink added more than once; an unknown sink changes nothing.
    s.erase(std::remove(s.begin(), s.end(), sink), s.end());
}

void Log::setConsoleLevel(LogLevel minimum) {
    std::lock_guard lock(mutex());
    consoleLevel() = minimum;
}

void Log::reset() {
    std::lock_guard lock(mutex());
    sinks().clear();
    consoleLevel() = LogLevel::Info;
}

}  // namespace engine
