/*
 * Passes every line through one function, which looks up the current sink each time.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace thornvale {
namespace {

Log::Sink& currentSink()
{
    // Allocated and not freed, so code that logs while static objects are being destroyed still
    // finds it.
    static auto& sink = *new Log::Sink;
    return sink;
}

void write(Log::Level level, std::string_view line)
{
    // Looked up once, at the first line written.
    static const bool tracing = std::getenv("THORNVALE_TRACE") != nullptr;
    if (currentSink())
        currentSink()(level, line);
    else if (tracing || level == Log::Level::warning)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace

void Log::trace(std::string_view line)
{
    write(Level::trace, line);
}

void Log::warning(std::string_view line)
{
    write(Level::warning, line);
}

void Log::setSink(Sink sink)
{
    currentSink() = std::move(sink);
}

} // namespace thornvale
