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
    /// Empty when it is missing or cannot be read or deciphered. A file that is there but cannot be read is never
    /// written over: it is kept beside under a new name, or, when even that fails, left alone for the rest of the run.
    virtual std::string GetFile(const std::string& fileName) = 0;
};

} // namespace VaskFramework
