#include "levels/cut/bug/UIBugPage.h"

#include <cmath>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"
#include "toolkit/drag/Reach.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

/// Canvas units of change in the body's length from one creak to the next.
constexpr float creakEvery = 100;
/// Longer than this, the worm is out.
constexpr float outLength = 1300;
constexpr float flyDistance = 3000;
constexpr float flySeconds = 0.5f;
constexpr float fadeSeconds = 0.5f;

/// The pointer's offset from the middle of the screen, in whole pixels of halves as the screen has them.
Vec2 FromMiddle(Vec2 pointer)
{
    const int halfWidth = static_cast<int>(Screen::width) / 2;
    const int halfHeight = static_cast<int>(Screen::height) / 2;
    return pointer - Vec2(static_cast<float>(halfWidth), static_cast<float>(halfHeight));
}

} // namespace

REGISTER_COMPONENT(UIBugPage);
REGISTER_COMPONENT(DragMask_BugController);
REGISTER_COMPONENT(BugController);

// The ground

void DragMask_BugController::OnCreate()
{
    bugRect = node->Find("head");
    bg1 = node->Find("bg1");
    bg2 = node->Find("bg2");
}

void DragMask_BugController::OnBeginDrag(const PointerEvent& event)
{
    DragMaskComponent::OnBeginDrag(event);
    // The base stops following the pointer once the strip is complete, but the pictures go on scrolling: they are
    // moved by each step from here, and never by the way from where the last drag ended.
    lastpos = event.position;
}

void DragMask_BugController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    const float d = event.position.x - lastpos.x;
    const float maskWidth = node->Size().x;
    for (auto [picture, partner] : {std::pair(bg1, bg2), std::pair(bg2, bg1)}) {
        const float width = picture->Size().x;
        const float x = picture->AnchoredPosition().x;
        if (d >= 0 && x > width)
            picture->SetX(partner->AnchoredPosition().x - width, Space::Anchored);
        else if (d < 0 && x < -maskWidth)
            picture->SetX(partner->AnchoredPosition().x + width, Space::Anchored);
    }
    for (const Ref<Node>& picture : {bg1, bg2})
        picture->SetX(picture->AnchoredPosition().x + d, Space::Anchored);
    DragMaskComponent::OnDrag(event);
    lastpos = event.position;
    bugRect->SetX(dragItemRect->AnchoredPosition().x, Space::Anchored);
}

// The worm

void BugController::OnCreate()
{
    page = node->GetAbove<UIBugPage>();
    sfactor = UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
    bugRect = node;
    bodyRect = node->Find("body");
    holeRect = node->Parent()->Find("Item");
    sg_bug = node->Get<Skeleton>();
    com = node->GetAbove<DragMaskComponent>();
}

void BugController::OnBeginDrag(const PointerEvent&)
{
    if (IsGameLevelPaused())
        return;
    SpineHelper::PlayAnimation(sg_bug, 0, "chongzibazhong", true);
    bodyRect->SetActive(true);
    for (const Ref<Node>& part : {bugRect, bodyRect}) {
        const Ref<UIDepth> depth = part->Get<UIDepth>();
        depth->SetEnabled(true);
        depth->UpdateOrder();
    }
    com->SetEnabled(false);
}

void BugController::OnDrag(const PointerEvent& event)
{
    if (willWin || IsGameLevelPaused())
        return;
    // The worm stays where a finger can take it again, and stretches from its hole to where it is.
    const Vec2 wanted = FromMiddle(event.position) / sfactor;
    bugRect->SetAnchoredPosition(Reach::Nearest(bugRect, wanted, Space::Anchored));
    const Ref<Camera> camera = Camera::Main();
    const Vec2 q = camera->WorldToScreen(holeRect->Position());
    const Vec2 at = camera->WorldToScreen(bugRect->Position());
    const Vec2 n = Normalized(at - q);
    bugRect->SetAngles({0, 0, SignedAngle({0, 1}, n)});

    float length = Distance(at, q) / sfactor + bugRect->Size().x;
    if (std::abs(lastHeight - length) > creakEvery) {
        lastHeight = length;
        const std::vector<std::string> creaks{"chuanlianda", "chuanlianda2"};
        Audio().PlayRandomEFF(creaks);
        Vibrate(15, 0, 0.8f, 0.6f);
    }
    if (length > outLength) {
        Audio().PlayEFF("paopao2");
        willWin = true;
        bugRect->MoveTo(n * flyDistance, flySeconds, Space::Anchored);
        Vibrate(25, 0.1f, 0.5f, 0.5f);
        holeRect->Get<Image>()->FadeTo(0, fadeSeconds).OnComplete(this, [this] { page->Win(); });
        length -= creakEvery;
    }
    bodyRect->SetSize({bodyRect->Size().x, length});
}

void BugController::OnEndDrag(const PointerEvent&)
{
    SpineHelper::PlayAnimation(sg_bug, 0, "chongzidaiji", true);
}

} // namespace game
