/*
 * Takes a name and an identity number from two inputs, checks them, and passes them to the
 * anti-addiction system. The button and the number input both lead to Submit. A refusal and the
 * system's answer alike come back through ShowMesg, so one message strip serves both.
 */
#include "framework/antiaddiction/panels/AntiAddictionPanel.h"

#include "engine/render/TextLayout.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "framework/antiaddiction/IAntiAddictionSystem.h"
#include "framework/core/Strings.h"

#include <algorithm>

namespace VaskFramework {
namespace {

constexpr size_t shortestIdentityNumber = 15;
/// A message stays long enough to be read, and at least a second.
constexpr float shortestHoldSeconds = 1;
constexpr float holdSecondsPerCharacter = 0.2f;

/// Why the inputs cannot be sent, or null when they can.
const char* Refusal(const std::string& userName, const std::string& idNum)
{
    // The first problem found is the one shown, so with both inputs blank the player is asked for
    // the name.
    if (userName.empty())
        return "请输入真实姓名";
    if (idNum.empty())
        return "请输入身份证号码";
    if (DecodeUtf8(idNum).size() < shortestIdentityNumber)
        return "请输入正确的身份证号码";
    return nullptr;
}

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
    if (const char* refusal = Refusal(userName, idNum))
        ShowMesg(refusal);
    else
        GetSystem<IAntiAddictionSystem>()->Authentication(userName, idNum,
                                                          {this, [this](const std::string& mesg) { ShowMesg(mesg); }});
}

void AntiAddictionPanel::ShowMesg(const std::string& mesg)
{
    node->Get<Text>("Message/Text")->text = mesg;
    // Characters are counted, not bytes: the seven of 请输入真实姓名 give 7 * 0.2 = 1.4 seconds, where
    // their 21 bytes would give 4.2. Four characters or fewer get the floor of one second.
    const float holdSeconds = std::max(shortestHoldSeconds, holdSecondsPerCharacter * DecodeUtf8(mesg).size());
    const Ref<Group> messageCg = node->Get<Group>("Message");
    // A fade-out still waiting from an earlier message would otherwise hide this one too soon.
    messageCg->KillTweens();
    messageCg->FadeTo(1, 0.1f).OnComplete(this, [=] { messageCg->FadeTo(0, 0.2f).SetDelay(holdSeconds); });
}

} // namespace VaskFramework
