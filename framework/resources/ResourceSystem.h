/*
 * Declares the reading of texts, templates and tables behind the resource interface.
 */
#pragma once

#include "framework/resources/IResourceSystem.h"

namespace VaskFramework {

/// Reads from the scene's asset source.
class ResourceSystem : public AbstractSystem<IResourceSystem> {
public:
    std::optional<std::string> LoadText(std::string_view path) override;
    Ref<Node> Create(std::string_view path, Ref<Node> parent, std::string_view name) override;
    void Unload(const std::string& abName) override;
    std::vector<std::vector<std::string>> LoadCSVAsset(std::string_view path) override;

private:
    // `GetDataByName` caches only after success, so a table that threw is read again on the next
    // request.
    Data LoadTable(const std::string& name) override;
};

} // namespace VaskFramework
