/*
 * Turns one row of the JSON level table into a record, leaving its progress fields at their
 * defaults.
 */
#include "framework/level/check.h"

namespace VaskFramework {

check check::Read(const engine::Data& row)
{
    // Null is accepted for these columns: text becomes empty, `Id` 0 and `UI` false.
    const auto optionalText = [&](const char* key) { return row[key].IsNull() ? "" : row[key].AsString(); };
    check record;
    record.Id = row["Id"].IsNull() ? 0 : row["Id"].AsInt();
    record.Name = optionalText("Name");
    record.Description = optionalText("Description");
    record.Icon = optionalText("Icon");
    record.Page = row["Page"].AsString();
    record.UI = !row["UI"].IsNull() && row["UI"].AsBool();
    return record;
}

} // namespace VaskFramework
