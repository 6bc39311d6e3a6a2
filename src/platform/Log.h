#pragma once
// The game's log: one line per message on standard error, with a level tag.
// Tests can capture the lines to check what was reported.
#include <functional>
#include <string>
#include <string_view>

namespace brivex {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    // Replaces the sink (nullptr restores standard error). Returns the previous one.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static Sink SetSink(Sink sink);

private:
    static void Write(LogLevel level, std::string_view message);
};

} // namespace brivex
