/*
 * Compares the typed name and password with the settings when the login button is clicked, then
 * closes the panel or shows a message in it.
 */
#include "framework/debug/TestLoginPanel.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "framework/core/Settings.h"
#include "framework/core/Strings.h"
#include "framework/ui/IUISystem.h"

namespace VaskFramework {

REGISTER_COMPONENT(TestLoginPanel);

void TestLoginPanel::OnCreate()
{
    node->Get<Button>("BtnLogin")->onClick.Add(this, [this] { Login(); });
}

void TestLoginPanel::Login()
{
    const auto holds = [this](const char* input, const std::string& setting) {
        // An empty setting matches nothing, not even an empty input. Blanks around the typed text
        // are ignored, but case counts.
        return !setting.empty() && Trim(node->Get<TextInput>(input)->Value()) == setting;
    };
    if (holds("Username", GetSettings().testerName) && holds("Password", GetSettings().testerPassword))
        UI().CloseCurrentPanel(false);
    else
        node->Get<Text>("Info")->text = "username or password is incorrect";
}

} // namespace VaskFramework
