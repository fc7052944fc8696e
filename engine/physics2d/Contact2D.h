#pragma once

#include "engine/physics/Contact.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

using Contact2D = Contact<Collider2D, Body2D, Vec2>;
/// `class Ball : public Component, public ContactHandler2D`, overriding what it needs.
using ContactHandler2D = ContactHandler<Contact2D>;

} // namespace engine
