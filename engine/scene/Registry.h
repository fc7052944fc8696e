#pragma once

#include "engine/scene/Fields.h"

namespace engine {

bool RegisterComponent(std::string name, Component::Factory factory);
/// Null for a name that nobody registered.
Component::Factory FindComponent(std::string_view name);
/// A map from each registered name to the schema of its fields, against which the packer checks templates.
/// Every component also has the field "enabled". This constructs each one, without a scene.
Data DescribeComponents();

} // namespace engine

/// Lets templates name a component class. Write it in the class's .cpp file, inside its namespace.
#define REGISTER_COMPONENT(Type)                                                                                       \
    [[maybe_unused]] static const bool is##Type##Registered =                                                          \
        ::engine::RegisterComponent(#Type, &::engine::MakeComponent<Type>)
