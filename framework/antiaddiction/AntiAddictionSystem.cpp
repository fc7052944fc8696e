/*
 * Sends a player's name and identity number for verification, stores the outcome and limits when
 * minors can play. Authentication and ResultQuery both send through Ask, which masks the screen
 * and holds back a second request of the same sort until the reply. Apply then judges the reply
 * and updates request, identity and the file together. A routine started in OnInit checks the
 * clock every second against the stored identity id, so a new verification takes effect there
 * without a further call.
 */
#include "framework/antiaddiction/AntiAddictionSystem.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/antiaddiction/PlayWindow.h"
#include "framework/antiaddiction/panels/AntiAddictionQuitPanel.h"
#include "framework/client/IClientSystem.h"
#include "framework/save/IFileUtility.h"
#include "framework/timer/ITimerSystem.h"
#include "framework/ui/IUISystem.h"
#include "services/crypto/Ciphers.h"
#include "services/relay/BirthDate.h"
#include "services/relay/RelayProtocol.h"

namespace VaskFramework {
namespace {

constexpr int pendingSeconds = 48 * 3600;
constexpr size_t anonymousIdLength = 32;
constexpr float maskSeconds = 1000;

DateTime Now()
{
    return Platform::Current().LocalTime();
}

bool HasValidAnonymousId(const Identity& identity)
{
    return !identity.current_ai.empty() && Now() <= identity.aiEndTime;
}

} // namespace

void AntiAddictionSystem::OnInit()
{
    // Both start out equal, so a request still pending from an earlier run goes on under its
    // anonymous id.
    request = identity = FromIdentityText(GetUtility<IFileUtility>()->GetFile(saveFileName));
    Timers().StartThirdCoroutine(this, WatchTheClock());
}

bool AntiAddictionSystem::CheckAuthenticationStatus()
{
    if (!identity.current_pi.empty())
        return true;
    if (!HasValidAnonymousId(identity))
        return false;
    // The answer does not wait for the reply. If that turns out to be a rejection, Apply clears
    // the identity and the next call returns false.
    ResultQuery();
    return true;
}

void AntiAddictionSystem::Authentication(const std::string& userName, const std::string& idNum,
                                         Callback<std::string> onEnd)
{
    if (!canAuthentication)
        return;
    // A new id is made only when the old one is missing or has run out after 48 hours, so another
    // try after a failure goes under the same id. The saved identity stays untouched until a reply
    // is accepted.
    if (!HasValidAnonymousId(request))
        request = {.current_ai = SecureRandomHex(anonymousIdLength), .aiEndTime = Now().PlusSeconds(pendingSeconds)};

    Ask(canAuthentication, MakeAuthMessage(request.current_ai, userName, idNum, secretKey),
        [=, this](const std::string& reply) {
            // The typed name and number go along so that Parse can withhold an error message that
            // quotes them.
            const auto response = AuthenticationResponse::Parse(reply, {userName, idNum});
            Log("Received: {}", response ? response->ToLogText() : "");
            if (Apply(response))
                UI().ShowPanel("fangchenmiPanel");
            else
                onEnd("认证失败!");
        });
}

void AntiAddictionSystem::ResultQuery()
{
    if (!canResultQuery)
        return;
    Ask(canResultQuery, std::string(queryMessagePrefix) + identity.current_ai, [this](const std::string& reply) {
        const auto response = AuthenticationResponse::Parse(reply);
        Log("received response: {}", response ? response->ToLogText() : "");
        if (response) {
            Log("Error Code: {}", response->errcode);
            Log("Error Message: {}", response->errmsg);
            if (response->result)
                Log("Result Status: {}", response->result->status);
        }
        Apply(response);
    });
}

void AntiAddictionSystem::Ask(bool& canSend, const std::string& message,
                              std::function<void(const std::string&)> onReply)
{
    UI().ShowLoadingPanel(maskSeconds, "");
    canSend = false;
    // The handler keeps a reference to canSend after Ask has returned, so callers must pass a
    // member and not a local. The flag and the mask are reset before onReply runs, which leaves it
    // free to open a panel or to ask again.
    GetSystem<IClientSystem>()->MessageWithServer(message, {this, [&canSend, onReply](const std::string& reply) {
                                                                canSend = true;
                                                                UI().CloseCurrentTempPanel();
                                                                onReply(reply);
                                                            }});
}

bool AntiAddictionSystem::Apply(const std::optional<AuthenticationResponse>& response)
{
    using enum AuthenticationResponse::Verdict;
    // A missing or failed reply changes nothing, so a pending request survives a bad connection or
    // a garbled answer.
    const auto verdict = response ? response->Judge() : Failed;
    if (verdict == Failed)
        return false;

    // Only a response with a result is judged Accepted, so the access is valid. An empty pi is
    // stored as well and means still pending. A rejection clears everything, and the next attempt
    // gets a new anonymous id.
    if (verdict == Accepted)
        request.current_pi = response->result->pi;
    else
        request = {};
    identity = request;
    GetUtility<IFileUtility>()->SaveFile(saveFileName, ToIdentityText(identity));
    return verdict == Accepted;
}

Routine AntiAddictionSystem::WatchTheClock()
{
    while (true) {
        CheckTimeLimit();
        co_await Seconds(1);
    }
}

void AntiAddictionSystem::CheckTimeLimit()
{
    // An identity id that yields no birth date sets no limit.
    const auto birth = BirthDateOfIdentityId(identity.current_pi);
    const bool mustStop = birth && !MayPlay(*birth, Now());
    // Acts only on a change. For a minor playing on a Friday, the check at 21:00:00 turns false
    // into true and opens the panel once; the next permitted hour turns it back and removes the
    // window.
    if (std::exchange(isLimited, mustStop) == mustStop)
        return;
    if (mustStop)
        UI().ShowAntiAddictionQuitPanel();
    else if (const Ref<Node> window = UI().MainCanvas()->Find(AntiAddictionQuitPanel::nodeName))
        window->Destroy();
}

} // namespace VaskFramework
