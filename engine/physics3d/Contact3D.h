#pragma once

#include "engine/physics/Contact.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Collider3D.h"

namespace engine {

using Contact3D = Contact<Collider3D, Body3D, Vec3>;
/// `class Ball : public Component, public ContactHandler3D`, overriding what it needs.
using ContactHandler3D = ContactHandler<Contact3D>;

} // namespace engine
