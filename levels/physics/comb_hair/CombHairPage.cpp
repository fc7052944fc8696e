/*
 * Lets hairs be pulled out of a comb one by one and wins when none is left. A hair gives each of
 * its child nodes a PointMono, which follows the finger, draws its piece of the hair and checks
 * whether it is clear of the comb. Pulling far enough from the fixed root frees the whole hair;
 * once all its points are clear, the hair flies off and sets isOk, which the page looks for every
 * frame.
 */
#include "levels/physics/comb_hair/CombHairPage.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// How much further from its root than at the grab the finger must go to pull a hair loose, in world units.
constexpr float pullLength = 6;
/// How far a leaving hair flies, in world units, and for how long.
constexpr float flyDistance = 50;
constexpr float flySeconds = 3;

} // namespace

REGISTER_COMPONENT(CombHairPage);
REGISTER_COMPONENT(CombHairController);
[[maybe_unused]] static const bool isPointMonoRegistered =
    RegisterComponent("CombHairPointMono", &MakeComponent<CombHairController::PointMono>);

void CombHairPage::OnCreate()
{
    combRt = node->Find("Comb");
}

void CombHairPage::OnUpdate()
{
    if (!IsWin)
        CheckWin();
}

void CombHairPage::CheckWin()
{
    // Children without a CombHairController are passed over. A hair sets isOk as its flight
    // begins, so the win does not wait for it to be destroyed.
    for (const Ref<Node>& child : node->Children())
        if (const Ref<CombHairController> hair = child->Get<CombHairController>(); hair && !hair->isOk)
            return;
    Win();
}

void CombHairController::Describe(Fields& fields)
{
    fields("depth", depth);
}

void CombHairController::OnCreate()
{
    page = node->GetAbove<CombHairPage>();
}

void CombHairController::OnStart()
{
    for (const Ref<Node>& child : node->Children())
        points.push_back(child->Add<PointMono>());
}

void CombHairController::Began(Vec2 screenPos)
{
    if (isOut)
        return;
    startDis = Distance(Vec2(staticSeg->Position()), PointerEvent{.position = screenPos}.WorldPosition());
}

void CombHairController::Draging(Vec2 screenPos)
{
    if (isOut)
        return;
    Audio().CheckEff("shengzixuli");
    Vibrate(5, 0, 0.4f, 0.4f);
    const float d = Distance(Vec2(staticSeg->Position()), PointerEvent{.position = screenPos}.WorldPosition());
    // A hair grabbed 4 units from its root comes loose once the finger is more than 10 units from
    // it. Then every point turns Dynamic, the root included.
    if (d <= startDis + pullLength)
        return;
    isOut = true;
    Audio().StopEFF("shengzixuli");
    Audio().PlayEFF("bamaobachu");
    Vibrate(5, 0, 1, 0.8f);
    for (const Ref<PointMono>& point : points)
        point->rb->type = BodyType::Dynamic;
}

void CombHairController::OnUpdate()
{
    if (isOk || points.empty())
        return;
    // Points work out isOk afresh each frame, so all of them must be clear at the same time. The
    // check for an empty list above is needed because all_of is true for no points.
    if (!std::ranges::all_of(points, [](const Ref<PointMono>& point) { return point->isOk; }))
        return;
    // The heading is the finger's travel since the press: a drag of (300, 400) pixels gives (0.6,
    // 0.8) and a target of (30, 40, 0).
    const Vec2 direction = Normalized(mousePos);
    node->MoveTo(Vec3(direction * flyDistance, 0), flySeconds).OnComplete(this, [this] { node->Destroy(); });
    isOk = true;
}

void CombHairController::PointMono::OnStart()
{
    rb = node->Get<Body2D>();
    lr = node->Get<Line>();
    dj = node->Get<DistanceJoint2D>();
    rt = node;
    controller = node->GetAbove<CombHairController>();
    targetRt = controller->page->combRt;
    // The point whose body starts out Static is the root from which Began and Draging measure the
    // pull.
    if (rb->type == BodyType::Static)
        controller->staticSeg = node;
}

void CombHairController::PointMono::OnPointerDown(const PointerEvent& event)
{
    if (controller->isOk)
        return;
    controller->Began(event.position);
    startPos = event.position;
    pointerWorld = event.WorldPosition();
    posDelta = Vec2(rt->Position()) - pointerWorld;
    isDown = true;
}

void CombHairController::PointMono::OnDrag(const PointerEvent& event)
{
    pointerWorld = event.WorldPosition();
    controller->Draging(event.position);
    controller->mousePos = event.position - startPos;
}

void CombHairController::PointMono::OnPointerUp(const PointerEvent&)
{
    Audio().StopEFF("shengzixuli");
    isDown = false;
}

void CombHairController::PointMono::OnUpdate()
{
    // Drawn before the isOk check, so the line keeps up with the hair while it flies away.
    if (dj && dj->connectedBody) {
        const Vec3 lift(0, 0, controller->depth);
        lr->points = {rt->Position() - lift, dj->connectedBody->node->Position() - lift};
    }
    if (controller->isOk)
        return;
    if (isDown)
        rb->MovePosition(Reach::Nearest(rt, pointerWorld + posDelta));
    const Vec2 at = rt->AnchoredPosition();
    const Vec2 comb = targetRt->AnchoredPosition();
    const Vec2 half = targetRt->Size() / 2.f;
    // Clear means beyond any one side: with a comb of 400 by 200 centred on 0, a point at (210, 0)
    // is out and one at (190, 90) is still in.
    isOk = at.x > comb.x + half.x || at.x < comb.x - half.x || at.y > comb.y + half.y || at.y < comb.y - half.y;
}

} // namespace game
