#pragma once

#include <exception>
#include <functional>

#include "Engine/Core/Text.h"

namespace tavik {

/// The current world's log: `Log::Info("Pump number {} completed", count)`.
struct Log {
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, const std::string& line)>;

    static void Info(std::string_view pattern, const auto&... values) {
        Write(Level::Info, Format(pattern, values...));
    }
    static void Warning(std::string_view pattern, const auto&... values) {
        Write(Level::Warning, Format(pattern, values...));
    }
    static void Error(std::string_view pattern, const auto&... values) {
        Write(Level::Error, Format(pattern, values...));
    }
    static void Write(Level level, const std::string& line);

    /// Writes an error line for an exception that ended a hook, a handler or a routine.
    static void Failure(const std::exception& exception);
};

/// Runs a hook or handler so that an exception ends only that call, with an error line.
void Guarded(auto&& call) {
    try {
        call();
    } catch (const std::exception& exception) {
        Log::Failure(exception);
    }
}

}  // namespace tavik
