#include "framework/ui/windows/UILoadMask.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "framework/ads/IADSystem.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resources/IResourceSystem.h"
#include "framework/ui/IUISystem.h"

namespace VaskFramework {
namespace {

constexpr double tickSeconds = 0.03;
constexpr float turnSeconds = 2;

} // namespace

REGISTER_COMPONENT(UILoadMask);

void UILoadMask::SetData(float maxTime, std::string endLocalization, Callback<> endAction, Callback<> updateAction)
{
    localization = std::move(endLocalization);
    onEnd = std::move(endAction);
    onUpdate = std::move(updateAction);
    Start(Tick(maxTime));
    Anim();
}

void UILoadMask::OnExit()
{
    // One more tick before the frame ends could close the window that replaces this one.
    StopRoutines();
    TempPanel::OnExit();
}

void UILoadMask::Anim()
{
    node->Find("Load")->SpinTo(-360.f, turnSeconds).SetLoops(forever).Unscaled();
}

Routine UILoadMask::Tick(float maxTime)
{
    // Each tick is timed from the start, since it is no whole number of frames.
    const double start = Time::RealNow();
    for (double timer = 0; !Ads().IsAdShowing;) {
        if (timer > maxTime) {
            onEnd();
            const Ref<Node> warning = Resources().Create(windowFolder + "WarningWin", UI().MainCanvas());
            warning->Get<LocalizationComponent>("bg/Image/Text")->SetLocalization(localization);
            break;
        }
        timer += tickSeconds;
        onUpdate();
        co_await RealSeconds(static_cast<float>(start + timer - Time::RealNow()));
    }
    UI().CloseCurrentTempPanel();
}

} // namespace VaskFramework
