/*
 * Counts down from 30 seconds, then shows a button that destroys the panel's node.
 */
#include "framework/ads/FakeAdPanel.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VaskFramework {

REGISTER_COMPONENT(FakeAdPanel);

void FakeAdPanel::OnCreate()
{
    node->Get<Button>("BtnClose")->onClick.Add(this, [this] { node->Destroy(); });
}

void FakeAdPanel::OnUpdate()
{
    // Stopping at exactly zero makes the equality test below work. The text drops fractions, so 0
    // already shows during the last second.
    timer = std::max(0.f, timer - Time::Delta());
    node->Get<Text>("Seconds")->text = std::to_string(static_cast<int>(timer));
    node->Find("BtnClose")->SetActive(timer == 0);
}

} // namespace VaskFramework
