#include "tools/pack/pipeline/Sources.h"

#include <algorithm>
#include <filesystem>

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* sourceFolders[] = {"app", "assets", "framework", "levels", "services", "shell", "toolkit"};

/// Whether a file, given from the root, lies in a folder levels/FAMILY/LEVEL that is not to be packed.
bool IsInLeftOutLevel(const fs::path& root, const fs::path& file, const std::set<std::string>& onlyLevels)
{
    const std::vector<fs::path> parts(file.begin(), file.end());
    if (parts[0] != "levels" || parts.size() < 4)
        return false;
    return (!onlyLevels.empty() && !onlyLevels.contains(parts[2])) ||
           !fs::exists(root / parts[0] / parts[1] / parts[2] / "level.yaml");
}

TemplateSource LoadTemplate(const SourceFile& file)
{
    TemplateSource source{file, Yaml::Load(file.path)};
    source.isLevel = file.stem == "level" && file.folder.starts_with("levels/");
    source.path =
        source.isLevel ? "prefabs/ui/page/" + source.yaml.At("page").Text() : source.yaml.At("template").Text();
    return source;
}

} // namespace

Sources FindSources(const std::string& root, const std::set<std::string>& onlyLevels)
{
    std::set<fs::path> files;
    for (const char* folder : sourceFolders)
        if (const fs::path top = fs::path(root) / folder; fs::is_directory(top))
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top))
                if (entry.is_regular_file())
                    files.insert(folder / entry.path().lexically_relative(top));

    Sources sources;
    for (const fs::path& relative : files) {
        if (IsInLeftOutLevel(root, relative, onlyLevels))
            continue;
        const SourceFile file{(root / relative).lexically_normal(), relative.parent_path(), relative.stem(),
                              relative.extension()};
        const auto kind = std::ranges::find(FileKinds(), file.extension, &FileKind::extension);
        if (relative == "assets/art/defs.svg")
            sources.sharedDefinitions = file.path;
        else if (relative == "assets/language.yaml")
            sources.languages = file.path;
        else if (file.extension == ".svg")
            sources.sheets.push_back(file);
        else if (file.extension == ".yaml")
            sources.templates.push_back(LoadTemplate(file));
        else if (kind != FileKinds().end())
            sources.others.emplace_back(file, &*kind);
    }
    return sources;
}

} // namespace pack
