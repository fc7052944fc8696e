#pragma once

#include "framework/core/System.h"

#include <string>

namespace VaskFramework {

/// The texts of the game's language, by key.
class ILocalizationSystem : public ISystem {
public:
    /// Empty when the table could not be read.
    virtual const std::map<std::string, std::string>& languageDict() const = 0;
    /// Reads the table again.
    virtual void SyncLocalization() = 0;
};

} // namespace VaskFramework
