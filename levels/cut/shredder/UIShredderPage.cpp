#include "levels/cut/shredder/UIShredderPage.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "toolkit/drag/Reach.h"
#include "toolkit/effects/LauncherComponent.h"

namespace game {
namespace {

/// Canvas units of the sheet that each downward step of the finger feeds in.
constexpr float strip = 4;
/// Fed down to this share, the sheet is done.
constexpr float doneShare = 0.2f;
/// The world x of the shredder's mouth, where a sheet in it is held.
constexpr float mouthX = 0.2f;
constexpr const char* humClip = "suizhijixunhuan";

} // namespace

REGISTER_COMPONENT(UIShredderPage);
REGISTER_COMPONENT(Paper_ShredderController);

void UIShredderPage::OnCreate()
{
    for (const Ref<Node>& sheet : node->Subtree())
        if (const auto ctrl = sheet->Get<Paper_ShredderController>())
            ctrls.push_back(ctrl);
}

void UIShredderPage::CheckWin()
{
    if (std::ranges::all_of(ctrls, [](const auto& ctrl) { return !ctrl || ctrl->IsOk; }))
        Win();
}

void Paper_ShredderController::OnCreate()
{
    page = node->GetAbove<UIShredderPage>();
    launcher = page->node->Get<LauncherComponent>("launcher");
    paperImg = node->Get<Image>();
    target = node;
    rig2D = node->Get<Body2D>();
    collider2d = node->Get<Collider2D>();
    uIDepth = UIDepth::Of(node);
}

void Paper_ShredderController::Pause(int count, float time)
{
    Audio().StopEFF(humClip);
    launcher->Pause(count, time);
}

void Paper_ShredderController::OnColliderPress(const PointerEvent& event)
{
    if ((page->isWorking && !IsTrigger) || page->CurrrentObj)
        return;
    page->CurrrentObj = node;
    page->SortNum += 1;
    uIDepth->SetOrder(SortingLayer::GameUI, page->SortNum);
    Audio().PlayEFF("zhinaqi");
    Vibrate(15, 0, 0.8f, 0.8f);
    if (IsGameLevelPaused())
        return;
    IsDrag = true;
    node->KillTweens();
    pointerScreen = event.position;
    pointerWorld = event.WorldPosition();
    posDelta = Vec2(node->Position()) - pointerWorld;
    collider2d->isTrigger = false;
    node->SetAngles({0, 0, 0});
    rig2D->freezeRotation = true;
    rig2D->FreezePosition(false);
    if (IsTrigger)
        lastAnchorPos = pointerScreen;
}

void Paper_ShredderController::OnColliderDrag(const PointerEvent& event)
{
    pointerScreen = event.position;
    pointerWorld = event.WorldPosition();
}

void Paper_ShredderController::OnColliderRelease(const PointerEvent&)
{
    if ((page->isWorking && !IsTrigger) || page->CurrrentObj != node)
        return;
    IsDrag = false;
    page->CurrrentObj = {};
    rig2D->velocity = {};
    if (IsTrigger)
        return;
    collider2d->isTrigger = true;
    rig2D->FreezeAll();
    const float r = static_cast<float>(Random::Int(-10, 10));
    node->RotateTo(Vec3(r, r, r), 0.2f, Space::Local);
}

void Paper_ShredderController::OnTriggerBegin(const Contact2D& other)
{
    Enter(other);
}

void Paper_ShredderController::OnTriggerStay(const Contact2D& other)
{
    // A sheet taken up where it already lay across the mouth goes in as well.
    Enter(other);
}

void Paper_ShredderController::Enter(const Contact2D& other)
{
    // Only the sheet in the hand goes in: one that was let go, or turns as it settles, stays out, or the page would
    // wait for it while the hand still holds another.
    if (other.node->name != "entrance" || IsTrigger || IsOk || !IsDrag || page->CurrrentObj != node || page->isWorking)
        return;
    page->isWorking = true;
    IsTrigger = true;
    mouth = other.node;
    node->SetAngles({0, 0, 0});
    lastAnchorPos = pointerScreen;
    launcher->dyeing = paperImg->color;
    Audio().PlayEFF("ding");
}

void Paper_ShredderController::OnPhysicsStep()
{
    if (IsOk)
        return;
    if (IsTrigger && IsDrag) {
        if (pointerScreen.y - lastAnchorPos.y >= 0) {
            Pause(0, 0);
        } else {
            lastAnchorPos = pointerScreen;
            Shred();
            if (IsOk)
                return;
        }
    } else if (IsTrigger) {
        Pause(0, 0);
    }
    if (IsDrag) {
        Vec2 wanted = Reach::Nearest(node, pointerWorld + posDelta);
        if (IsTrigger) {
            wanted.x = mouthX;
            // What is left of it never sinks below the mouth, or it could be let go where no finger finds it again:
            // the rest goes in only as fast as it is shredded.
            const float sinkable = collider2d->Bounds().min.y - mouth->Position().y;
            wanted.y = std::max(wanted.y, rig2D->Position().y - sinkable);
        }
        rig2D->MovePosition(wanted);
    }
}

void Paper_ShredderController::Shred()
{
    launcher->Run();
    Audio().CheckEff(humClip);
    collider2d->box.y -= strip;
    collider2d->offset.y += strip / 2;
    paperImg->fillAmount -= strip / target->Size().y;
    if (paperImg->fillAmount > doneShare)
        return;
    IsOk = true;
    page->isWorking = false;
    page->CheckWin();
    paperImg->FillTo(0, 0.2f);
    const Vec2 at = target->AnchoredPosition();
    target->MoveTo(at - Vec2(0, collider2d->box.y), 0.2f, Space::Anchored);
    collider2d->box = {};
    Pause(20, 0.2f);
}

} // namespace game
