/*
 * Keeps the registered objects in two containers: a map for lookup by type, and a list that owns
 * them.
 */
#include "framework/core/Architecture.h"

namespace VaskFramework {

Architecture& Architecture::Instance()
{
    return Scene::Current().Module<Architecture>();
}

// Lookups turn empty first, then the newest objects go before the older ones they may depend on.
Architecture::~Architecture()
{
    mContainer.clear();
    while (!inOrderOfRegistration.empty())
        inOrderOfRegistration.pop_back();
}

void Architecture::Store(std::type_index type, std::unique_ptr<Object> object)
{
    // A replaced object leaves the map but lives on in the list until the end, so pointers to it
    // stay valid.
    mContainer[type] = object.get();
    inOrderOfRegistration.push_back(std::move(object));
}

Object* Architecture::Find(std::type_index type) const
{
    const auto found = mContainer.find(type);
    return found == mContainer.end() ? nullptr : found->second;
}

} // namespace VaskFramework
