#include "framework/antiaddiction/panels/AntiAddictionPanel.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "framework/antiaddiction/IAntiAddictionSystem.h"
#include "framework/core/Strings.h"

namespace VaskFramework {
namespace {

constexpr size_t shortestIdentityNumber = 15;

} // namespace

REGISTER_COMPONENT(AntiAddictionPanel);

void AntiAddictionPanel::OnCreate()
{
    node->Get<Button>("Board/BtnSubmit")->onClick.Add(this, [this] { Submit(); });
    node->Get<TextInput>("Board/IdNum")->onSubmit.Add(this, [this] { Submit(); });
}

void AntiAddictionPanel::Submit()
{
    const std::string userName(Trim(node->Get<TextInput>("Board/UserName")->Value()));
    const std::string idNum(Trim(node->Get<TextInput>("Board/IdNum")->Value()));
    if (!userName.empty() && idNum.size() >= shortestIdentityNumber)
        GetSystem<IAntiAddictionSystem>()->Authentication(userName, idNum,
                                                          {this, [this](const std::string& mesg) { ShowMesg(mesg); }});
}

void AntiAddictionPanel::ShowMesg(const std::string& mesg)
{
    node->Get<Text>("Message/Text")->text = mesg;
    const Ref<Group> messageCg = node->Get<Group>("Message");
    messageCg->KillTweens();
    messageCg->FadeTo(1, 0.1f).OnComplete(this, [messageCg] { messageCg->FadeTo(0, 0.2f).SetDelay(1); });
}

} // namespace VaskFramework
