/*
 * Prints lines that reach the threshold and hands every line to the living hooks, oldest first,
 * through a shared list of pointers to their listeners.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {

LogLevel threshold = LogLevel::Info;
constinit std::vector<const LogHook::Listener*> listeners;

} // namespace

void WriteLog(LogLevel level, std::string_view line)
{
    if (level >= threshold) {
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
    }
    // Goes by index because a listener may create another hook, and the growing vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < listeners.size(); ++i)
        (*listeners[i])(level, line);
}

void SetLogThreshold(LogLevel level)
{
    threshold = level;
}

LogHook::LogHook(Listener listener) : listener(std::move(listener))
{
    listeners.push_back(&this->listener);
}

LogHook::~LogHook()
{
    std::erase(listeners, &listener);
}

} // namespace engine
