/*
 * Keeps the factory of each component class under its name, filled by static initialisers and then
 * used for lookup and for describing the fields.
 */
#include "engine/scene/Registry.h"

#include <map>

namespace engine {
namespace {

auto& Factories()
{
    // A local static is built on first use, so registrations from other files find it ready
    // whatever their order.
    static std::map<std::string, Component::Factory, std::less<>> factories;
    return factories;
}

} // namespace

bool RegisterComponent(std::string name, Component::Factory factory)
{
    if (!Factories().emplace(name, factory).second)
        throw std::logic_error("two components are named " + name);
    return true;
}

Component::Factory FindComponent(std::string_view name)
{
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

Data DescribeComponents()
{
    Data schema = Data::Map();
    for (const auto& [name, factory] : Factories())
        schema.Set(name, Fields::Of(*factory()).Schema().Set("enabled", "bool"));
    return schema;
}

} // namespace engine
