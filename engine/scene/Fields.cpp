/*
 * Reads, lists, copies and remaps the described fields of an object. Each entry pairs the address
 * of a value with a table of functions for its type, so the loops here need not know the types.
 * The entries point into the described object, which therefore has to outlive them.
 */
#include "engine/scene/Fields.h"

#include <fmt/core.h>

namespace engine {
namespace {

int IndexOfName(const std::vector<const char*>& names, const std::string& name)
{
    const auto found = std::ranges::find(names, name);
    // The position is the enumeration's value: with the names "low" and "high", "high" gives 1.
    return found != names.end() ? found - names.begin() : throw DataError(fmt::format("no value \"{}\"", name));
}

} // namespace

void CopyMap::Add(const Object& original, Object& copy)
{
    pairs.emplace_back(original.Id(), &copy);
}

Ref<Object> CopyMap::Find(ObjectId original) const
{
    const auto found = std::ranges::find(pairs, original, &decltype(pairs)::value_type::first);
    return found == pairs.end() ? nullptr : found->second;
}

Ref<Node> FieldContext::Resolve(const Data& path) const
{
    const std::string_view text = path.AsString();
    const Ref<Node> found = text.starts_with('/') ? root->Find(text.substr(1)) : node->Find(text);
    return found ? found : throw DataError(fmt::format("no node \"{}\"", text));
}

void Fields::Clip(const char* name, std::string& value)
{
    constexpr Ops text = opsOf<std::string>;
    // Only the schema differs from a plain string. It is static because the entry keeps a pointer
    // to it.
    static constexpr Ops clip{[] { return Data("clip"); }, text.read, text.assign, text.remap};
    entries.push_back({name, &value, &clip, {}});
}

Data Fields::Schema() const
{
    Data schema = Data::Map();
    for (const Entry& entry : entries) {
        // Stays null for a field without enum names, which then gives its type's own schema.
        Data names;
        for (const char* name : entry.enumNames)
            names.Add(name);
        schema.Set(entry.name, names.IsNull() ? entry.ops->schema() : Data().Set("enum", names));
    }
    return schema;
}

void Fields::Read(const Data& values, const FieldContext& context) const
{
    // Goes by the given keys, so fields that are not mentioned keep their values, while an unknown
    // key is an error.
    for (const std::string& key : values.Keys()) {
        try {
            const auto entry = std::ranges::find(entries, key, &Entry::name);
            if (entry == entries.end())
                throw DataError("no such field");
            if (entry->enumNames.empty())
                entry->ops->read(values[key], entry->value, context);
            else
                entry->ops->read(IndexOfName(entry->enumNames, values[key].AsString()), entry->value, context);
        } catch (const DataError& error) {
            // Structs read their fields through here too, so the keys add up to a path: an unknown
            // "speed" inside "gun" gives "gun: speed: no such field".
            throw DataError(fmt::format("{}: {}", key, error.what()));
        }
    }
}

void Fields::Assign(const Fields& original) const
{
    // Entries are paired by position, so both sides must describe the same fields in the same
    // order.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].ops->assign(original.entries[i].value, entries[i].value);
}

void Fields::Remap(const CopyMap& map) const
{
    for (const Entry& entry : entries)
        entry.ops->remap(entry.value, map);
}

} // namespace engine
