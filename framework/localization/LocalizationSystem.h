#pragma once

#include "framework/localization/ILocalizationSystem.h"

namespace VaskFramework {

/// Reads the language table from the resources.
class LocalizationSystem : public AbstractSystem<ILocalizationSystem> {
public:
    const std::map<std::string, std::string>& languageDict() const override { return texts; }
    void SyncLocalization() override;

private:
    void OnInit() override { SyncLocalization(); }

    std::map<std::string, std::string> texts;
};

} // namespace VaskFramework
