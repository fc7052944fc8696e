#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "framework/core/System.h"
#include "framework/resources/ConfigTable.h"

namespace VaskFramework {

inline const std::string pageFolder = "prefabs/ui/page/";
inline const std::string windowFolder = "prefabs/ui/object/";

/// Assets and data tables by path. A path's first folder names its bundle, and its last part the asset.
class IResourceSystem : public ISystem {
public:
    /// Null when there is none.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path)
    {
        return LoadAsset<T>(path);
    }
    virtual std::optional<std::string> LoadText(std::string_view path) = 0;
    /// Loads a template and creates it under `parent`. Empty when there is none.
    virtual Ref<Node> Create(std::string_view path, Ref<Node> parent, std::string_view name = {}) = 0;

    /// Closes a bundle, if it is open. Assets taken from it live as long as something holds them.
    virtual void Unload(const std::string& abName) = 0;

    /// Every line, also an empty last one, split at every comma; nothing is trimmed or unquoted.
    virtual std::vector<std::vector<std::string>> LoadCSVAsset(std::string_view path) = 0;

    /// The JSON table "configfile/" + `Row::tableName`, each row made by `Row::Read`.
    /// It is read once. Throws DataError when it is missing or invalid.
    template <class Row>
    ConfigTable<Row> GetDataByName()
    {
        std::shared_ptr<void>& cached = ConfigFiles[Row::tableName];
        if (!cached) {
            const Data data = LoadTable(Row::tableName);
            ConfigTable<Row> table;
            for (size_t i = 0; i < data.Size(); ++i)
                table.Add(data.Keys()[i], std::make_shared<Row>(Row::Read(data.Items()[i])));
            cached = std::make_shared<ConfigTable<Row>>(std::move(table));
        }
        return *std::static_pointer_cast<ConfigTable<Row>>(cached);
    }

private:
    virtual Data LoadTable(const std::string& name) = 0;

    std::map<std::string, std::shared_ptr<void>> ConfigFiles;
};

} // namespace VaskFramework
