/*
 * Declares the two forms of an analytics event: a name alone, or a name with one parameter and its
 * value.
 */
#pragma once

#include "framework/core/System.h"

#include <string_view>

namespace VaskFramework {

/// Takes the game's analytics events.
class IDataRecordSystem : public ISystem {
public:
    virtual void LogEvent(std::string_view eventName) = 0;
    virtual void LogEvent(std::string_view eventName, std::string_view paramName, std::string_view paramValue) = 0;
};

} // namespace VaskFramework
