#pragma once
// The engine's log: a sink of lines. The app writes them to standard error;
// tests capture them and assert on the game's own texts.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    void info(std::string_view line) { write(LogLevel::Info, line); }
    void warning(std::string_view line) { write(LogLevel::Warning, line); }
    void error(std::string_view line) { write(LogLevel::Error, line); }
    void write(LogLevel level, std::string_view line);

    // Replaces where lines go; an empty sink drops them (they are still kept if capturing).
    void setSink(Sink sink) { sink_ = std::move(sink); }
    // Writes every line to standard error (the app's sink).
    void sendToStandardError();

    // Keeps a copy of every line from now on, for tests.
    void startCapture() { capturing_ = true; captured_.clear(); }
    const std::vector<std::string>& captured() const { return captured_; }
    // True if a captured line contains `text`.
    bool contains(std::string_view text) const;
    int count(std::string_view text) const;

private:
    Sink sink_;
    bool capturing_ = false;
    std::vector<std::string> captured_;
};

}  // namespace engine
