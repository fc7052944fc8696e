#pragma once

#include "engine/core/Log.h"
#include "framework/analytics/IDataRecordSystem.h"

namespace VaskFramework {

/// Writes each event to the log, and sends nothing anywhere.
class DataRecordSystem : public AbstractSystem<IDataRecordSystem> {
public:
    void LogEvent(std::string_view eventName) override { Log("埋点事件: {}", eventName); }

    void LogEvent(std::string_view eventName, std::string_view paramName, std::string_view paramValue) override
    {
        Log("埋点事件: {}, 参数名: {}, 参数值: {}", eventName, paramName, paramValue);
    }
};

} // namespace VaskFramework
