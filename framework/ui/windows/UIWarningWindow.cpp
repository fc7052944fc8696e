/*
 * Hooks the button on its own node, so that one tap removes the whole window and resumes the
 * level.
 */
#include "framework/ui/windows/UIWarningWindow.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "framework/level/ILevelSystem.h"

namespace VaskFramework {

REGISTER_COMPONENT(UIWarningWindow);

void UIWarningWindow::OnCreate()
{
    node->Get<Button>()->onClick.Add(this, [this] {
        node->Destroy();
        Levels().ResumeLevel();
    });
}

} // namespace VaskFramework
