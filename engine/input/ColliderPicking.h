#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The node that a press at that point of the screen belongs to by its collider, among those within `scope`: the
/// nearest collider's own node or, when that has no handler, its body's. Among equally near colliders, one with a
/// handler comes first, and then the one that is drawn in front. A press that a canvas handler on a higher sorting
/// layer takes, such as a panel's or an overlay's button, belongs to no collider.
Ref<Node> ColliderNodeAt(Vec2 position, Ref<Node> scope);

} // namespace engine
