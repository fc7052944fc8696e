#pragma once

#include "engine/core/Log.h"
#include "framework/debug/IDebugSystem.h"
#include "framework/debug/RecentLines.h"

namespace VaskFramework {

/// Keeps the recent console and video logs. Its companion counts the running time and draws the menu.
class DebugSystem : public AbstractSystem<IDebugSystem> {
public:
    void AdsLog(std::string log) override { adsLogs.Add(std::move(log)); }
    std::string GetAdData() const override { return adsLogs.Joined(); }
    void GetRunningData() override;

private:
    void OnInit() override;
    void HandleLog(LogLevel level, std::string_view line);

    RecentLines adsLogs;
    RecentLines consoleLog;
    LogHook hook{[this](LogLevel level, std::string_view line) { HandleLog(level, line); }};
};

} // namespace VaskFramework
