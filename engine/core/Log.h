#pragma once
// The engine log: levels, and sinks that receive every line. Components prefix their
// own lines ("AudioManager: ..."); the log adds nothing but the level.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view message) = 0;
};

// Keeps every line; tests use it to assert on messages, the editor for its log window.
class CaptureSink : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    void write(LogLevel level, std::string_view message) override;
    std::vector<Line> lines() const;
    bool contains(std::string_view fragment) const;
    size_t count(LogLevel level) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

class Log {
public:
    static void info(std::string_view message) { write(LogLevel::Info, message); }
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }
    static void write(LogLevel level, std::string_view message);

    // Sinks are not owned. The console sink is on by default; tests turn it down to
    // warnings so their output stays readable.
    static void addSink(LogSink* sink);
    static void removeSink(LogSink* sink);
    static void setConsoleLevel(LogLevel minimum);
    static void reset();

private:
    static std::mutex& mutex();
};

}  // namespace engine
