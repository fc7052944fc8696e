#pragma once

#include "framework/core/System.h"

#include <string>

namespace VaskFramework {

/// Enciphered text files in the player's data folder.
class IFileUtility : public IUtility {
public:
    virtual bool HasFile(const std::string& fileName) const = 0;
    /// A failure is logged and leaves the earlier file whole.
    virtual void SaveFile(const std::string& fileName, std::string_view saveData) = 0;
    /// Empty when it is missing or cannot be deciphered.
    virtual std::string GetFile(const std::string& fileName) const = 0;
};

} // namespace VaskFramework
