/*
 * Sends each message to the installed sink, or to stderr when there is none. One mutex guards both
 * the sink and the output, so messages from several threads do not mix.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace brivex {
namespace {
std::mutex g_logMutex;
Log::Sink g_sink;
} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(g_logMutex);
    Sink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(g_logMutex);
    if (g_sink) {
        // Runs with the mutex held, so a sink must not log or call SetSink itself.
        g_sink(level, message);
        return;
    }
    const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    std::fprintf(stderr, "[brivex %s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
}

} // namespace brivex
