#pragma once

#include "framework/save/IFileUtility.h"

namespace VaskFramework {

/// Stores a text as Base64, enciphered by the encryption utility.
class FileUtility : public IFileUtility {
public:
    bool HasFile(const std::string& fileName) const override;
    void SaveFile(const std::string& fileName, std::string_view saveData) override;
    std::string GetFile(const std::string& fileName) const override;
};

} // namespace VaskFramework
