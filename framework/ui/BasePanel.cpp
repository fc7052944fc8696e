/*
 * Switches a panel's widgets off and on through one Group component, added on first need.
 */
#include "framework/ui/BasePanel.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Group.h"

namespace VaskFramework {

REGISTER_COMPONENT(BasePanel);

void BasePanel::OnPause()
{
    node->GetOrAdd<Group>()->interactable = false;
}

void BasePanel::OnResume()
{
    node->GetOrAdd<Group>()->interactable = true;
}

} // namespace VaskFramework
