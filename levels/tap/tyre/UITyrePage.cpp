/*
 * Turns pump strokes into a swelling tyre, once the hose's nozzle has been clipped onto the valve.
 * Pipe_TyreController handles the nozzle and sets InTire, which opens the page's drag handlers.
 * OnDrag counts down-strokes into volume, and TyreRoutine spends that volume by running the tyre's
 * animation forwards, or slowly backwards when it is empty. The nozzle reads the same animation to
 * ride up with the valve, and the hose's Points serve as the path for the air puffs. When the
 * animation completes, OnFull sets willWin, which shuts off both dragging and riding.
 */
#include "levels/tap/tyre/UITyrePage.h"

#include "engine/effects/Line.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Picking.h"
#include "toolkit/helpers/SpineHelper.h"
#include "toolkit/helpers/UtilityHelper.h"

namespace game {
namespace {

const std::string inflating = "chongqi";
/// How far up the valve rides for each second of the tyre swelling, in canvas units.
constexpr float valveRise = 48.743904f;
/// The handle counts as up this far above where it rests, in world units.
constexpr float raised = 0.5f;
/// How far the handle can be drawn up out of the barrel.
constexpr float handleTravel = 360;

} // namespace

REGISTER_COMPONENT(UITyrePage);
REGISTER_COMPONENT(Pipe_TyreController);

// The page

void UITyrePage::OnCreate()
{
    tire = node->Find("tire");
    inflator = tire->Find("inflator");
    air = inflator->Find("air");
    spine_tire = tire->Get<Skeleton>("spine_tire");
    spine_inflator = inflator->Get<Skeleton>("spine_inflator");
    triggerarea = spine_tire->node->Find("triggerArea");
    ctrl = inflator->Get<Pipe_TyreController>("pipe");
    // Taken at rest, as the base height from which OnDrag tells whether the handle is up.
    originalMinY = inflator->Find("handle")->Position().y;
}

void UITyrePage::OnStart()
{
    DragCheckComponent::OnStart();
    // The handle only slides in its barrel: from where it rests, up to its length.
    const float x = target->AnchoredPosition().x;
    const float rest = target->AnchoredPosition().y;
    SetBoundary(x, x, rest, rest + handleTravel);
    Start("Tyre", TyreRoutine());
}

void UITyrePage::OnBeginDrag(const PointerEvent& event)
{
    if (willWin || !ctrl->InTire)
        return;
    DragCheckComponent::OnBeginDrag(event);
}

void UITyrePage::OnEndDrag(const PointerEvent& event)
{
    if (willWin || !ctrl->InTire)
        return;
    DragCheckComponent::OnEndDrag(event);
}

void UITyrePage::OnDrag(const PointerEvent& event)
{
    if (willWin || !ctrl->InTire)
        return;
    DragCheckComponent::OnDrag(event);
    // Tested after the base call, so while the level is paused the drag is still passed on but no
    // stroke is counted.
    if (IsGameLevelPaused())
        return;
    // Lifting the handle re-arms the stroke, and coming back below this height counts it once.
    // isCharging starts out true, so a first drag that stays low adds no air.
    if (target->Position().y >= originalMinY + raised) {
        isCharging = false;
        return;
    }
    if (!isCharging) {
        isCharging = true;
        volume += 0.5f;
        PlayAir(1.5f);
        PlayAnimation();
        Vibrate(20, 0, 1, 1);
        Audio().CheckEff("daqi");
    }
    // The swelling is started once and frozen at speed 0; from then on TyreRoutine sets its speed.
    // The name test keeps later drags from restarting it and adding OnFull again.
    if (spine_tire->CurrentName() != inflating) {
        const Ref<TrackEntry> entry = spine_tire->Play(inflating, false);
        spine_tire->timeScale = 0;
        entry->onComplete.Add(this, [this] { OnFull(); });
    }
}

void UITyrePage::PlayAnimation()
{
    if (!isPlaying) {
        isPlaying = true;
        spine_inflator->node->SetActive(true);
        const Ref<TrackEntry> entry = SpineHelper::PlayAnimation(spine_inflator, 0, "animation2", false);
        entry->onComplete.Add(this, [this] {
            spine_inflator->node->SetActive(false);
            isPlaying = false;
        });
    }
    PlayAir(1);
}

void UITyrePage::PlayAir(float scale)
{
    // The template has to stay inactive, as an active one blocks new puffs.
    if (air->IsActive())
        return;
    const Ref<Node> puff = air->Copy();
    airs.push_back(puff);
    puff->SetActive(true);
    puff->SetPosition(ctrl->Points[0]);
    puff->SetScale(0);
    puff->ScaleTo(scale, 0.2f);
    // A copy of the hose as it lies now, so later changes to Points do not touch a puff already
    // under way.
    const std::vector<Vec3> path(ctrl->Points.begin(), ctrl->Points.end());
    puff->MoveAlong(path, 0.5f).SetEase(Ease::Linear).OnComplete(puff, [puff] { puff->Destroy(); });
}

Routine UITyrePage::TyreRoutine()
{
    while (!willWin) {
        co_await NextFrame();
        // Volume drains by 2 a second, so a stroke's 0.5 lasts about 0.25 s and, at half speed,
        // moves the animation on by 0.125 s. Idle, the tyre loses 0.1 s of it per second. Strokes
        // quicker than four a second build up a reserve.
        volume -= 2 * Time::Delta();
        if (volume > 0) {
            spine_tire->timeScale = 0.5f;
            continue;
        }
        volume = 0;
        spine_tire->timeScale = -0.1f;
        const Ref<TrackEntry> entry = spine_tire->Current();
        // Holds the animation near its start instead of letting it run back past it.
        if (entry && entry->time <= 0.1f)
            spine_tire->timeScale = 0;
    }
}

void UITyrePage::OnFull()
{
    for (const Ref<Node>& puff : airs)
        if (puff)
            puff->Destroy();
    // Must be set before the nozzle is moved down, or OnPhysicsStep would put it back on the
    // valve. It also ends the handle's dragging.
    willWin = true;
    Stop("Tyre");
    spine_tire->timeScale = 1;
    const Ref<TrackEntry> move = spine_tire->Play("move", false);
    Audio().PlayEFF("qicheqidong");
    triggerarea->SetActive(false);
    ctrl->node->MoveYTo(ctrl->node->Position().y - 3, 0.5f);
    move->onComplete.Add(this, [this] { Win(); });
}

// The nozzle

void Pipe_TyreController::OnCreate()
{
    target = node;
    page = node->GetAbove<UITyrePage>();
    LineR1 = node->Parent()->Get<Line>("hose");
    start = node->Parent()->Find("start");
    middle = node->Parent()->Find("middle");
    middle2 = node->Find("middle2");
    end = node->Find("end");
    RenderLine();
}

void Pipe_TyreController::OnBeginDrag(const PointerEvent& event)
{
    if (!InTire && !isPlugging)
        DragComponent::OnBeginDrag(event);
}

void Pipe_TyreController::OnDrag(const PointerEvent& event)
{
    if (!InTire && !isPlugging)
        DragComponent::OnDrag(event);
}

void Pipe_TyreController::OnEndDrag(const PointerEvent& event)
{
    if (InTire || isPlugging)
        return;
    DragComponent::OnEndDrag(event);
    // What counts is the pointer's place at release, not the nozzle's. isPlugging then blocks
    // further drags during the 0.2 s slide, before InTire is set.
    for (const Ref<Graphic>& graphic : GraphicsAt(event.position))
        if (graphic->node->name == "triggerArea") {
            triggerArea = graphic->node;
            isPlugging = true;
            node->MoveTo(Vec2(triggerArea->Position()), 0.2f).OnComplete(this, [this] {
                // Recorded on arrival and before InTire, because OnPhysicsStep starts to offset
                // from this place as soon as InTire is true.
                defalutPipeAnchorPos = node->AnchoredPosition();
                Audio().PlayEFF("xipan1");
                InTire = true;
            });
            return;
        }
}

void Pipe_TyreController::OnUpdate()
{
    RenderLine();
}

void Pipe_TyreController::OnPhysicsStep()
{
    if (!InTire || page->willWin || page->spine_tire->CurrentName() != inflating)
        return;
    const float t = page->spine_tire->Current()->AnimationTime();
    // Worked out from the fixed base rather than added up, so the nozzle sinks again when the
    // animation runs backwards. At t = 2 it sits about 97.5 units up.
    node->SetAnchoredPosition(defalutPipeAnchorPos + Vec2(0, t * valveRise));
    if (triggerArea)
        triggerArea->SetPosition(node->Position());
}

void Pipe_TyreController::RenderLine()
{
    // The hose lies in the page's own plane, as the puffs that travel along it do.
    const auto flat = [](Ref<Node> at) { return at->Position(); };
    const Vec3 s = flat(start);
    const Vec3 m = flat(middle);
    const Vec3 m2 = flat(middle2);
    const Vec3 e = flat(end);
    // The midpoint goes into both curves as the place where the two halves of the hose meet.
    const Vec3 c = UtilityHelper::GetBetweenPointByPercent(s, e, 0.5f);
    Points[0] = s;
    const std::vector<Vec3> first = UtilityHelper::Bezier(m, s + Vec3(0.2f, 0, 0), c, 49);
    const std::vector<Vec3> second = UtilityHelper::Bezier(m2, c, e - Vec3(0.2f, 0, 0), 49);
    // Fills slots 1 to 50 and 51 to 100, between the start in slot 0 and the end in slot 101. Each
    // curve must return at least 50 points, or at() throws.
    for (int i = 0; i < 50; ++i) {
        Points[1 + i] = first.at(i);
        Points[51 + i] = second.at(i);
    }
    Points[101] = e;
    if (LineR1)
        LineR1->points.assign(Points.begin(), Points.end());
}

} // namespace game
