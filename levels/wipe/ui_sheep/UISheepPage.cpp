/*
 * Trigger contacts of the clippers do the shearing, while dragging only moves them and runs their
 * buzz and animation. A touched tuft flings itself off, and the page is then asked whether the
 * sheep is bare. The node's name is the state they share: shearing renames a tuft, and the page
 * goes by that name alone. The closing animation comes before the win, which waits for it to
 * complete.
 */
#include "levels/wipe/ui_sheep/UISheepPage.h"

#include "engine/core/Random.h"
#include "framework/ui/UIDepth.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

constexpr const char* buzz = "tixudaoxunhuan";
constexpr const char* shornName = "wool_drop";
/// Pushed for one step by (r × this, this), r drawn from [−1, 2]: mostly to the right.
constexpr float flingForce = 2000;
constexpr float leastSide = -1, mostSide = 2;
/// Seconds from the clippers' touch until the tuft is gone.
constexpr float lingerSeconds = 3;
/// On the floor a tuft lies behind the sheep, at this radius.
constexpr float floorRadius = 50;
constexpr int shornOrder = 180, floorOrder = 160;

} // namespace

REGISTER_COMPONENT(UISheepPage);
REGISTER_COMPONENT(Shave_SheepController);
REGISTER_COMPONENT(WoolController);

// The page

void UISheepPage::OnCreate()
{
    spine_sheep = node->Get<Skeleton>("spine_sheep");
}

void UISheepPage::CheckWin()
{
    // A cut tuft stays a child of the sheep while it flies and lingers, so the name is tested and
    // not the number of children. An empty list passes too.
    for (const Ref<Node>& child : spine_sheep->node->Children())
        if (child->name != shornName)
            return;
    const Ref<TrackEntry> end = SpineHelper::PlayAnimation(spine_sheep, 0, "END", false);
    end->onComplete.Add(this, [this] {
        if (!IsWin)
            Win();
    });
    Audio().PlayEFF("yang");
}

// The clippers

void Shave_SheepController::OnCreate()
{
    page = node->GetAbove<UISheepPage>();
    spine_sheep = page->node->Find("spine_sheep");
    spine_ef = node->Get<Skeleton>("spine_ef");
    target = node;
}

void Shave_SheepController::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    DragComponent::OnBeginDrag(event);
    SpineHelper::PlayAnimation(spine_ef, 0, "animation", true);
    Audio().PlayAMB(buzz);
}

void Shave_SheepController::OnEndDrag(const PointerEvent& event)
{
    DragComponent::OnEndDrag(event);
    SpineHelper::StopAnimation(spine_ef, 0);
    Audio().StopAMB(buzz);
}

void Shave_SheepController::OnTriggerBegin(const Contact2D& contact)
{
    if (contact.node->name.find("wool") == std::string::npos)
        return;
    // Shearing must come before the check below: it renames the tuft, and under its old name the
    // last one would still count as wool on the sheep.
    if (const Ref<WoolController> wool = contact.node->Get<WoolController>())
        wool->Shear();
    page->CheckWin();
}

// A tuft

void WoolController::OnCreate()
{
    rig2D = node->Get<Body2D>();
    curCollider2D = node->Get<Collider2D>();
}

void WoolController::Shear()
{
    Audio().PlayEFF("guahuzi");
    UIDepth::Of(node)->SetOrder(SortingLayer::GameUI, shornOrder);
    // The body has to be dynamic before the push, since forces do not move a static or kinematic
    // one.
    rig2D->type = BodyType::Dynamic;
    rig2D->freezeRotation = true;
    // A draw of 0.5 gives a push of (1000, 2000), a draw of −1 gives (−2000, 2000).
    rig2D->AddForce({Random::Float(leastSide, mostSide) * flingForce, flingForce});
    node->name = shornName;
    Vibrate(20, 0, 0.7f, 0.5f);
}

void WoolController::OnCollisionBegin(const Contact2D& contact)
{
    if (contact.node->name != "down")
        return;
    curCollider2D->circle = floorRadius;
    UIDepth::Of(node)->SetOrder(SortingLayer::Default, floorOrder);
}

void WoolController::OnTriggerBegin(const Contact2D&)
{
    // The contact is not looked at, so the countdown starts with the touch and does not wait for
    // the landing.
    node->Destroy(lingerSeconds);
}

} // namespace game
