#include "levels/wipe/foil/FoilPage.h"

#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

/// The film bends what lies under it: a bubble is seen a third of the way back towards the middle of the screen from
/// where it stands, and its collider a little less far back.
constexpr float seenFactor = -3;
constexpr float colliderFactor = -3.4f;
/// World units from the finger within which bubbles are pushed, and the share of the distance they move in a step.
constexpr float reach = 2;
constexpr float push = 0.08f;

} // namespace

REGISTER_COMPONENT(FoilPage);
REGISTER_COMPONENT(QuadController);
REGISTER_COMPONENT(Bubble_ScreenController);

// The page

void FoilPage::Win()
{
    const Ref<Node> win = node->Find("phone/Win");
    win->SetActive(true);
    const Ref<Skeleton> animation = win->Get<Skeleton>();
    animation->timeScale = 1;
    SpineHelper::PlayAnimation(animation, 0, "animation", false);
    node->Find("phone/screen")->SetActive(false);
    GameLevel::Win();
}

// The film

void QuadController::OnCreate()
{
    foilNode = node->Find("foilNode");
}

void QuadController::OnUpdate()
{
    if (isWin) {
        IsDown = false;
        return;
    }
    if (Input::WasPressed())
        IsDown = true;
    else if (Input::WasReleased())
        IsDown = false;
    int out = 0;
    for (const Ref<Node>& bubble : foilNode->Children())
        out += bubble->IsActive() ? 0 : 1;
    if (out == foilNode->ChildCount()) {
        isWin = true;
        node->GetAbove<FoilPage>()->Win();
    }
}

void QuadController::OnPhysicsStep()
{
    if (!IsDown || isWin)
        return;
    const Vec2 p = Input::WorldPosition();
    for (const Ref<Node>& bubble : foilNode->Children()) {
        const Vec3 at = bubble->Position();
        if (const Ref<Collider2D> collider = bubble->Get<Collider2D>())
            collider->offset.x = at.x / colliderFactor;
        const Vec2 seen(at.x + at.x / seenFactor, at.y);
        if (Distance(p, seen) >= reach)
            continue;
        const Ref<Bubble_ScreenController> state = bubble->Get<Bubble_ScreenController>();
        if (state && !state->IsOk)
            Vibrate(12, 0, 0.4f, 0.4f);
        const Vec3 to = at + Vec3(push * (seen.x - p.x), push * (at.y - p.y), 0);
        bubble->SetPosition(to);
        // Its picture is drawn where it is seen.
        if (const Ref<Node> picture = bubble->Find("picture"))
            picture->SetLocalPosition(Vec3(to.x / seenFactor, 0, 0));
    }
}

// A bubble

void Bubble_ScreenController::OnTriggerEnd(const Contact2D& contact)
{
    if (IsOk || contact.node->name != "screen")
        return;
    IsOk = true;
    node->SetActive(false);
    Audio().PlayEFF("paopao2");
}

} // namespace game
