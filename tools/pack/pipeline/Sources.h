#pragma once

#include "tools/pack/common/Yaml.h"
#include "tools/pack/kinds/Kinds.h"

#include <set>

namespace pack {

/// A template's file, parsed.
struct TemplateSource {
    SourceFile file;
    Yaml yaml;
    /// Of the template in the bundles.
    std::string path;
    bool isLevel = false;
};

/// The files of a source tree that go into the bundles, in a fixed order.
struct Sources {
    std::string sharedDefinitions;
    std::string languages;
    std::vector<SourceFile> sheets;
    std::vector<TemplateSource> templates;
    std::vector<std::pair<SourceFile, const FileKind*>> others;
};

/// `onlyLevels` names the level folders to take; if it is empty, all are taken. One without a level.yaml never is.
Sources FindSources(const std::string& root, const std::set<std::string>& onlyLevels);

} // namespace pack
