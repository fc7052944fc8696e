/*
 * Asks the drawables in its node's subtree at each late update whether they are on screen, and
 * signals once when none is any longer.
 */
#include "engine/render/VisibilityWatch.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Registry.h"

#include <utility>

namespace engine {

REGISTER_COMPONENT(VisibilityWatch);

void VisibilityWatch::OnLateUpdate()
{
    const auto drawables = node->GetInSubtree<Drawable>();
    const bool isVisible = std::any_of(drawables.begin(), drawables.end(), [](auto one) { return one->IsOnScreen(); });
    // The new state is stored before the signal goes out. A subtree without drawables counts as
    // invisible.
    if (std::exchange(wasVisible, isVisible) && !isVisible)
        becameInvisible();
}

} // namespace engine
