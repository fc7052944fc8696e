/*
 * Releasing a press on a chameleon sends it through a chain of tweens to the icon, where it is
 * counted, shrunk and destroyed. The controller lets each chameleon through once and hands its
 * node to the page, which keeps the running count. Since the count goes up on arrival, the win
 * follows the last flight and not the last tap.
 */
#include "levels/tap/find_chameleon/FindChameleonPage.h"

#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr int needed = 17;
constexpr int flightOrder = 110;
constexpr float liftSeconds = 0.2f;
constexpr float flightSeconds = 0.4f;
constexpr float flightDelay = 0.4f;
constexpr float popSeconds = 0.1f;
constexpr float shrinkSeconds = 0.2f;
constexpr float fillSeconds = 0.3f;

} // namespace

REGISTER_COMPONENT(FindChameleonPage);
REGISTER_COMPONENT(FindChameleonController);

void FindChameleonPage::OnCreate()
{
    fill = node->Get<Image>("Progress/Fill");
    icon = node->Find("Progress/Icon");
}

void FindChameleonPage::FlyToProgress(Ref<Node> target)
{
    UIDepth::Of(target)->SetOrder(SortingLayer::GameUI, flightOrder);
    const Vec3 scale = target->Scale();
    target->RotateTo(Vec3(0), liftSeconds);
    // Each stage starts when the one before completes: 0.2 s of lift, 0.4 s of delay, 0.4 s of
    // flight, then 0.1 s of delay and 0.1 s of growing, so the count comes about 1.2 s after the
    // release.
    target->ScaleTo(scale * 1.1f, liftSeconds).OnComplete(this, [this, target, scale] {
        target->MoveTo(icon->Position(), flightSeconds).SetDelay(flightDelay).OnComplete(this, [this, target, scale] {
            target->ScaleTo(scale * 1.2f, popSeconds).SetDelay(popSeconds).OnComplete(this, [this, target] {
                Count();
                target->ScaleTo(0, shrinkSeconds).OnComplete(this, [target] { target->Destroy(); });
            });
        });
    });
}

void FindChameleonPage::Count()
{
    ++chameleonCount;
    const float share = static_cast<float>(chameleonCount) / needed;
    Audio().PlayEFF("shangsheng2", 0.8f + 0.4f * Clamp01(share), 1);
    fill->FillTo(share, fillSeconds);
    if (chameleonCount != needed)
        return;
    const Ref<Node> picture = icon->Find("Image");
    picture->ScaleTo(1.1f, popSeconds).OnComplete(this, [this, picture] { picture->ScaleTo(0, popSeconds); });
    const Ref<Node> mark = icon->Find("True");
    mark->ScaleTo(1.1f, popSeconds).OnComplete(this, [this, mark] { mark->ScaleTo(1, popSeconds); });
    Win();
}

void FindChameleonController::OnCreate()
{
    page = node->GetAbove<FindChameleonPage>();
}

void FindChameleonController::OnColliderRelease(const PointerEvent&)
{
    if (isOK || IsGameLevelPaused())
        return;
    Vibrate(15, 0, 0.8f, 0.8f);
    // Set before the flight starts, so a second release on a chameleon already on its way is not
    // counted again.
    isOK = true;
    page->FlyToProgress(node);
    Audio().PlayEFF("guoguo");
}

} // namespace game
