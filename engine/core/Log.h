#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);
/// The least level that is printed to the standard error stream. Hooks hear every line regardless.
void SetLogThreshold(LogLevel level);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Hears every log line for as long as it lives.
class LogHook {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    explicit LogHook(Listener listener);
    ~LogHook();
    LogHook(const LogHook&) = delete;
    LogHook& operator=(const LogHook&) = delete;

private:
    Listener listener;
};

} // namespace engine
