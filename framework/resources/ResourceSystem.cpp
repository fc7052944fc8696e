/*
 * Turns raw assets into texts, nodes and tables. Both table formats go through `LoadText`, but a
 * missing CSV gives no rows, while a missing JSON table throws.
 */
#include "framework/resources/ResourceSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "framework/core/Strings.h"
#include "framework/resources/BundleLibrary.h"

namespace VaskFramework {

std::optional<std::string> ResourceSystem::LoadText(std::string_view path)
{
    const auto asset = ReadAsset("text", path);
    return asset ? std::optional(std::string(asset->bytes.begin(), asset->bytes.end())) : std::nullopt;
}

Ref<Node> ResourceSystem::Create(std::string_view path, Ref<Node> parent, std::string_view name)
{
    const auto source = Load<Template>(path);
    return source ? source->Create(parent, name) : nullptr;
}

void ResourceSystem::Unload(const std::string& abName)
{
    // Logs only when the bundle had an entry to remove.
    if (BundleLibrary::Current().Unload(abName))
        Log("卸载：{}", abName);
}

std::vector<std::vector<std::string>> ResourceSystem::LoadCSVAsset(std::string_view path)
{
    std::vector<std::vector<std::string>> rows;
    // For example, "a,b\n1," gives the rows {"a", "b"} and {"1", ""}.
    if (const auto text = LoadText(path))
        for (const std::string& line : Split(*text, '\n'))
            rows.push_back(Split(line, ','));
    return rows;
}

Data ResourceSystem::LoadTable(const std::string& name)
{
    const auto text = LoadText("configfile/" + name);
    if (!text)
        throw DataError("it is missing");
    Data table = Data::FromJson(*text);
    // `GetDataByName` pairs each key with the item at the same index, so the top level has to be a
    // map.
    if (!table.Is(Data::Kind::Map))
        throw DataError("it is not a JSON object");
    return table;
}

} // namespace VaskFramework
