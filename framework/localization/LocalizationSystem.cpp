/*
 * Fills the key-to-text table from one language's section of a JSON resource, logging failures
 * instead of throwing.
 */
#include "framework/localization/LocalizationSystem.h"

#include "engine/core/Log.h"
#include "framework/resources/IResourceSystem.h"

namespace VaskFramework {

void LocalizationSystem::SyncLocalization()
{
    // Cleared before reading, so that a missing resource leaves no old texts.
    texts.clear();
    const auto json = Resources().LoadText("configfile/NewLocalization");
    if (!json)
        return LogError("TextAsset is null");
    try {
        const Data language = Data::FromJson(*json)["简体中文"];
        for (const std::string& key : language.Keys())
            texts[key] = language[key].AsString();
    } catch (const DataError& error) {
        // Drops entries copied before the failing one.
        texts.clear();
        LogError("Invalid JSON format: {}", error.what());
    }
}

} // namespace VaskFramework
