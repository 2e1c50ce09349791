#pragma once
// Sinks that keep the engine's log lines for a test to read. Each returns the sink it replaced,
// for the test to put back when it ends.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace hexfeast::testing {

// Every line, an error's marked "error: ".
inline engine::Log::Sink KeepLogLines(std::vector<std::string>& lines) {
    return engine::Log::SetSink([&lines](engine::LogLevel level, const std::string& line) {
        lines.push_back((level == engine::LogLevel::Error ? "error: " : "") + line);
    });
}

// The warnings and errors.
inline engine::Log::Sink KeepWarnings(std::vector<std::string>& lines) {
    return engine::Log::SetSink([&lines](engine::LogLevel level, const std::string& line) {
        if (level >= engine::LogLevel::Warning) lines.push_back(line);
    });
}

}  // namespace hexfeast::testing
