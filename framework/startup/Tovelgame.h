#pragma once

#include "framework/core/Controller.h"
#include "framework/core/Settings.h"
#include "services/video/RewardedVideo.h"

namespace VaskFramework {

/// The bootstrap: it asks once for agreement to the privacy terms, registers the services and opens the first screen.
class Tovelgame : public Controller, public ICanRegisterSystem, public ICanRegisterModel, public ICanRegisterUtility {
public:
    /// The player preference whose presence means that the terms were accepted.
    static constexpr const char* privacyKey = "PrivacyAgreed";

    static Ref<Tovelgame> Current();

    /// Set these before the node becomes active. The provider must outlive the scene.
    Settings settings;
    IVideoProvider* videoProvider = nullptr;

    /// Start-up could not be finished; it has logged why and asked the platform to quit.
    bool HasFailed() const { return hasFailed; }

private:
    void OnCreate() override;
    void ShowPrivacyPanel();
    /// Returns whether `step` got to its end.
    bool Try(void (Tovelgame::*step)());
    void Launch();
    void Init();
    void StartGame();

    bool hasFailed = false;
};

} // namespace VaskFramework
