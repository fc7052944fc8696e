#pragma once

#include "engine/scene/Routine.h"
#include "framework/antiaddiction/IAntiAddictionSystem.h"
#include "framework/antiaddiction/Identity.h"
#include "framework/antiaddiction/VerificationMessages.h"

namespace VaskFramework {

/// Verifies the player through the relay, keeps the outcome in the identity file, and watches the clock for minors.
class AntiAddictionSystem : public AbstractSystem<IAntiAddictionSystem> {
public:
    static constexpr const char* saveFileName = "AuthenticationFile";

    /// `secretKey` is the verification service's secret, in hexadecimal.
    explicit AntiAddictionSystem(std::string secretKey) : secretKey(std::move(secretKey)) {}

    bool CheckAuthenticationStatus() override;
    void Authentication(const std::string& userName, const std::string& idNum, Callback<std::string> onEnd) override;

private:
    void OnInit() override;
    void ResultQuery();
    /// Sends a message behind the loading mask, with `canSend` false until the reply has been handled.
    void Ask(bool& canSend, const std::string& message, std::function<void(const std::string&)> onReply);
    /// Takes over and saves what a reply says of `request`. Returns whether it was accepted.
    bool Apply(const std::optional<AuthenticationResponse>& response);
    void CheckTimeLimit();
    Routine WatchTheClock();

    const std::string secretKey;
    Identity identity;
    /// The anonymous id that requests go under. It counts only once the service has accepted one of them.
    Identity request;
    bool canAuthentication = true;
    bool canResultQuery = true;
    bool isLimited = false;
};

} // namespace VaskFramework
