#include "framework/antiaddiction/panels/AntiAddictionQuitPanel.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"

namespace VaskFramework {

REGISTER_COMPONENT(AntiAddictionQuitPanel);

void AntiAddictionQuitPanel::OnCreate()
{
    // Its backdrop alone would stop neither colliders nor keys.
    Input::ConfineTo(node);
    node->Get<Button>("ExitGame/BtnQuit")->onClick.Add(this, [] { Platform::Current().Quit(); });
}

} // namespace VaskFramework
