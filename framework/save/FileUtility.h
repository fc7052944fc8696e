#pragma once

#include "framework/save/IFileUtility.h"

#include <optional>
#include <set>

namespace VaskFramework {

/// Stores a text as Base64, enciphered by the encryption utility.
class FileUtility : public IFileUtility {
public:
    bool HasFile(const std::string& fileName) const override;
    void SaveFile(const std::string& fileName, std::string_view saveData) override;
    /// Also removes what saves of the file that were cut short left beside it.
    std::string GetFile(const std::string& fileName) override;

private:
    /// Nothing when the stored text is not one that `SaveFile` writes.
    std::optional<std::string> Decipher(std::string_view stored) const;

    /// Files that could neither be read nor be moved aside.
    std::set<std::string, std::less<>> untouchable;
};

} // namespace VaskFramework
