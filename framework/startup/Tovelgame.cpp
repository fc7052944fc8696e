/*
 * Brings the game up from the bootstrap node. On creation it launches directly or, when the
 * privacy key is absent, shows a panel whose agree button launches. Both paths run through one
 * guard that turns an exception into a logged failure and a request to quit. A launch registers
 * the utilities and then the systems, and picks the first screen by the authentication status.
 */
#include "framework/startup/Tovelgame.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "framework/ads/ADSystem.h"
#include "framework/analytics/DataRecordSystem.h"
#include "framework/antiaddiction/AntiAddictionSystem.h"
#include "framework/audio/AudioSystem.h"
#include "framework/client/ClientSystem.h"
#include "framework/core/SceneLayout.h"
#include "framework/debug/DebugSystem.h"
#include "framework/level/LevelHosts.h"
#include "framework/level/LevelSystem.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/plugins/PluginSystem.h"
#include "framework/resources/ResourceSystem.h"
#include "framework/save/ArchiveSystem.h"
#include "framework/save/EncryptionUtility.h"
#include "framework/save/FileUtility.h"
#include "framework/timer/TimerSystem.h"
#include "framework/ui/UISystem.h"

namespace VaskFramework {

Ref<Tovelgame> Tovelgame::Current()
{
    // Looked up in the current scene at each call, so no static pointer can outlast its scene.
    return Scene::Current().Root()->Get<Tovelgame>(bootstrapPath);
}

void Tovelgame::OnCreate()
{
    Platform::Current().KeepAwake(true);
    // Only the key's presence counts, not its value.
    Try(Platform::Current().Prefs().Has(privacyKey) ? &Tovelgame::Launch : &Tovelgame::ShowPrivacyPanel);
}

void Tovelgame::ShowPrivacyPanel()
{
    const auto source = LoadAsset<Template>("builtin/PrivacyPanel");
    // Thrown inside Try, so a missing template ends start-up like any other failure.
    if (!source)
        throw DataError("its assets are missing");

    const Ref<Node> panel = source->Create(FindInScene(mainCanvasPath), "PrivacyPanel");
    panel->Get<Button>("Window/BtnDeny")->onClick.Add(this, [] { Platform::Current().Quit(); });
    panel->Get<Button>("Window/BtnAgree")->onClick.Add(this, [this, panel] {
        // At once, so that a second finger cannot agree again in this frame.
        panel->DestroyNow();
        // The agreement is stored only after a launch that got to its end. After a failed one, the
        // next start asks again.
        if (Try(&Tovelgame::Launch))
            Platform::Current().Prefs().Set(privacyKey, 1);
    });
}

bool Tovelgame::Try(void (Tovelgame::*step)())
{
    // Catches what derives from std::exception; anything else passes through.
    try {
        (this->*step)();
    } catch (const std::exception& error) {
        LogError("The game cannot start: {}", error.what());
        // Nothing here clears the flag, so after one failure each later Try returns false, even if
        // its step succeeds.
        hasFailed = true;
        // The companions made so far would ask for services that never came.
        node->SetActive(false);
        Platform::Current().Quit();
    }
    return !hasFailed;
}

void Tovelgame::Launch()
{
    Init();
    StartGame();
}

void Tovelgame::Init()
{
    // Each service is handed over in a unique_ptr, so this class keeps no pointer to it and
    // fetches it by its interface later, as StartGame does.
    RegisterUtility<IEncryptionUtility>(std::make_unique<EncryptionUtility>(settings.saveKey));
    RegisterUtility<IFileUtility>(std::make_unique<FileUtility>());

    RegisterSystem<IDebugSystem>(std::make_unique<DebugSystem>());
    RegisterSystem<ITimerSystem>(std::make_unique<TimerSystem>());
    // The provider is dereferenced here, so it must be set before this step runs, which can be as
    // early as OnCreate.
    RegisterSystem<IADSystem>(std::make_unique<ADSystem>(*videoProvider));
    RegisterSystem<IDataRecordSystem>(std::make_unique<DataRecordSystem>());
    RegisterSystem<IAudioSystem>(std::make_unique<AudioSystem>());
    RegisterSystem<IPluginSystem>(std::make_unique<PluginSystem>());
    RegisterSystem<IUISystem>(std::make_unique<UISystem>());
    RegisterSystem<IResourceSystem>(std::make_unique<ResourceSystem>());
    RegisterSystem<ILocalizationSystem>(std::make_unique<LocalizationSystem>());
    RegisterSystem<ILevelSystem>(std::make_unique<LevelSystem>());
    RegisterSystem<IArchiveSystem>(std::make_unique<ArchiveSystem>());
    RegisterSystem<IGameLevelSystem>(std::make_unique<GameLevelSystem>());
    RegisterSystem<IUILevelSystem>(std::make_unique<UILevelSystem>());
    RegisterSystem<IClientSystem>(std::make_unique<ClientSystem>(settings.relay));
    RegisterSystem<IAntiAddictionSystem>(std::make_unique<AntiAddictionSystem>(settings.relay.secretKey));
}

void Tovelgame::StartGame()
{
    // Init must have run, since both the status and the panels come from registered systems. On an
    // empty stack the two ways of opening both simply push; they differ over a panel that is
    // already there, which OnlyShowPanel leaves active.
    if (GetSystem<IAntiAddictionSystem>()->CheckAuthenticationStatus())
        UI().ShowPanel("fangchenmiPanel");
    else
        UI().OnlyShowPanel("AntiAddictionPanel");
}

} // namespace VaskFramework
