/*
 * Lengthens the neck by the finger's vertical movement and hands over to the head once that
 * touches something. The two components meet in `willWin`: the head's trigger sets it through
 * CheckWin, from then on OnDrag ignores the finger, and the win itself waits until the eating
 * animation has played through.
 */
#include "levels/tap/giraffe/UIGiraffePage.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

constexpr float shortestNeck = 100;
/// The neck stops this far short of the screen's height.
constexpr float headRoom = 850;
/// A creak of the neck each time its length passes a multiple of this.
constexpr float creakStep = 200;
constexpr int munches = 4;
constexpr float munchSeconds = 0.4f;

} // namespace

REGISTER_COMPONENT(UIGiraffePage);
REGISTER_COMPONENT(GiraffeController);

void UIGiraffePage::OnCreate()
{
    neckRect = node->Find("giraffe/neck");
    lastHeight = static_cast<int>(neckRect->Size().y / creakStep);
}

void UIGiraffePage::OnBeginDrag(const PointerEvent& event)
{
    lastAnchorPos = event.position;
}

void UIGiraffePage::OnDrag(const PointerEvent& event)
{
    if (willWin || IsGameLevelPaused())
        return;
    const Vec2 size = neckRect->Size();
    // Only the movement since the last event is added, so the neck does not jump to the finger.
    // With a neck of 390 and a finger 15 higher, h is 405 and the step goes from 1 to 2, which
    // creaks; shrinking below 400 again creaks too.
    const float h = std::clamp(event.position.y - lastAnchorPos.y + size.y, shortestNeck, Screen::height - headRoom);
    neckRect->SetSize({size.x, h});
    lastAnchorPos = event.position;
    const int step = static_cast<int>(h / creakStep);
    if (step != lastHeight) {
        lastHeight = step;
        Audio().PlayEFF("gutouda");
        Vibrate(18, 0, 0.8f, 0.8f);
    }
}

void GiraffeController::OnCreate()
{
    page = node->GetAbove<UIGiraffePage>();
    spine_giraffe = node->Get<Skeleton>();
    SpineHelper::PlayAnimation(spine_giraffe, 0, "cry", true);
}

void GiraffeController::OnDestroy()
{
    Stop("SFXCoroutine");
}

void GiraffeController::OnTriggerBegin(const Contact2D& contact)
{
    // Later contacts end here, so the eating starts only once.
    if (!page || page->willWin)
        return;
    page->CheckWin();
    if (const auto food = contact.node->Get<Skeleton>())
        SpineHelper::PlayAnimation(food, 0, "beEAT", false);
    spine_giraffe->ClearTrack(0);
    spine_giraffe->ResetPose();
    Start("SFXCoroutine", SFXCoroutine());
    Vibrate(20, 0, 1, 0.6f);
    // The animation that follows is looped, so the win hangs on the end of this single `eat`.
    SpineHelper::PlayAnimation(spine_giraffe, 0, "eat", false)->onComplete.Add(this, [this] {
        SpineHelper::PlayAnimation(spine_giraffe, 0, "eat_xunhuan", true);
        if (!page->IsWin)
            page->Win();
    });
}

Routine GiraffeController::SFXCoroutine()
{
    for (int i = 0; i < munches; ++i) {
        Audio().PlayEFF(fmt::format("chi{}", Random::Int(1, 3)));
        co_await Seconds(munchSeconds);
    }
}

} // namespace game
