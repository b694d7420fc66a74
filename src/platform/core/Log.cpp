// Log sink: forwards lines to the installed sink and keeps copies while capturing.
#include "platform/core/Log.h"

#include <iostream>

namespace engine {

void Log::write(LogLevel level, std::string_view line) {
    if (capturing_) captured_.emplace_back(line);
    if (sink_) sink_(level, line);
}

void Log::sendToStandardError() {
    sink_ = [](LogLevel level, std::string_view line) {
        const char* mark = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        std::cerr << mark << line << '\n';
    };
}

bool Log::contains(std::string_view text) const { return count(text) > 0; }

int Log::count(std::string_view text) const {
    int n = 0;
    for (const auto& line : captured_)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
