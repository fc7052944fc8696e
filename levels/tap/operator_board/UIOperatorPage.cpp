/*
 * Drives a switch-box puzzle in two stages: held screws work loose and free the lid, then plugs
 * are dragged between sockets. The first stage is polled: the page reads the screws' isOk every
 * frame and hides the lid once it has fallen below the screen, which is what lets a drag begin. In
 * the second, a plug that takes a socket becomes its child and asks the page to compare names, so
 * the node tree itself holds the puzzle's state. A wire is redrawn from the PointPos of its two
 * plugs, at their request.
 */
#include "levels/tap/operator_board/UIOperatorPage.h"

#include "engine/core/Random.h"
#include "engine/effects/Line.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Joints2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Picking.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int screwCount = 4;
constexpr float unscrewSeconds = 2;
/// Per frame while held.
constexpr float screwTurn = 6;
constexpr float screwGrowth = 0.002f;
constexpr float screwGravity = 5;
const std::string screwLoop = "luosixunhuan";
const std::string socketTag = "puzzlechip";
const std::string circlePath = "atles/ui/page/check/operatorPage/img_operatorpage_circle";
/// In world units: a plug goes into a socket under the finger this near, and on release one this near to it.
constexpr float seatsWithin = 1.7f;
constexpr float dropsWithin = 0.5f;
/// The wire leaves a free plug on its right.
const Vec2 freeTail(0.5f, 0);
constexpr int lineOrder = 160;
constexpr float heldZ = -10;

/// How far below the screen a thing that has dropped is put away.
bool IsBelowScreen(Ref<Node> node)
{
    return Reach::ScreenBox(node).max.y < 0;
}

} // namespace

REGISTER_COMPONENT(UIOperatorPage);
REGISTER_COMPONENT(Wire_OperatorController);
REGISTER_COMPONENT(OperatorController);

// The page

void UIOperatorPage::OnCreate()
{
    interfaceNode = node->Find("interface");
    BackBoxWH = node->Find("back")->Size();
    lid = node->Find("lid");
}

void UIOperatorPage::OnStart()
{
    // The digit in the name matters beyond this lookup: ScrewMono uses it to find its shadow and
    // its hinge on the lid.
    for (int i = 1; i <= screwCount; ++i)
        node->Find("screw" + std::to_string(i))->Add<ScrewMono>();
    sg1Co = Start(Spark(node->Get<Skeleton>("spark1"), "2", 3, 5));
    sg2Co = Start(Spark(node->Get<Skeleton>("spark2"), "1", 3, 5));
}

Routine UIOperatorPage::Spark(Ref<Skeleton> skeleton, std::string animation, float shortest, float longest)
{
    // Never ends by itself, so whoever starts it must stop it before the skeleton's node goes
    // away.
    for (;;) {
        const float pause = Random::Float(shortest, longest);
        Audio().PlayEFF("dianhuo");
        skeleton->Play(animation, false);
        co_await Seconds(pause);
    }
}

void UIOperatorPage::OnUpdate()
{
    // The lid keeps the plugs from the finger until it has fallen out of sight.
    if (lid->IsActive() && IsBelowScreen(lid))
        lid->SetActive(false);
    if (isPlayed)
        return;
    // A dropped screw is hidden but not destroyed, so it can still be found here and its isOk
    // still counts.
    for (int i = 1; i <= screwCount; ++i)
        if (!node->Get<ScrewMono>("screw" + std::to_string(i))->isOk)
            return;
    // The outer sparks are stopped before their nodes are destroyed, since the loops keep playing
    // those skeletons. Setting isPlayed below makes this changeover happen once.
    sg1Co.Stop();
    sg2Co.Stop();
    node->Find("spark1")->Destroy();
    node->Find("spark2")->Destroy();
    Start(Spark(node->Get<Skeleton>("sparkIn1"), "1", 5, 10));
    Start(Spark(node->Get<Skeleton>("sparkIn2"), "2", 5, 10));
    Start(Spark(node->Get<Skeleton>("sparkIn3"), "1", 5, 10));
    isPlayed = true;
}

bool UIOperatorPage::IsLidOff() const
{
    return !lid->IsActive();
}

void UIOperatorPage::CheckWin()
{
    if (IsWin)
        return;
    // Plugs are named after their wire, so either end fits: socket "red" accepts "redhead1" or
    // "redhead2", but not "bluehead1". One empty or wrong socket ends the check.
    for (const Ref<Node>& socket : interfaceNode->Children())
        if (socket->ChildCount() != 1 || !socket->Child(0)->name.starts_with(socket->name))
            return;
    StopRoutines();
    for (int i = 1; i <= 3; ++i)
        node->Find("sparkIn" + std::to_string(i))->SetActive(false);
    Win();
}

// The screws

void UIOperatorPage::ScrewMono::OnCreate()
{
    // The five letters of "screw" are cut off, so "screw3" finds "shadow3" beside it.
    shadow = node->Parent()->Find("shadow" + node->name.substr(5));
}

void UIOperatorPage::ScrewMono::OnColliderPress(const PointerEvent&)
{
    if (!IsGameLevelPaused())
        isDown = true;
}

void UIOperatorPage::ScrewMono::OnColliderRelease(const PointerEvent&)
{
    isDown = false;
    Audio().StopEFF(screwLoop);
}

void UIOperatorPage::ScrewMono::OnUpdate()
{
    if (isOk && node->IsActive() && IsBelowScreen(node))
        node->SetActive(false);
    if (IsGameLevelPaused() || !isDown || isOk)
        return;
    // Letting go does not reset the timer: holds of 1.2 and 0.9 seconds make 2.1, and the screw
    // drops during the second.
    timer += Time::Delta();
    node->SetAngle(node->Angle() + screwTurn);
    // At 60 frames a second, two seconds of holding add about 120 × 0.002 = 0.24 to the scale.
    node->SetScale(node->Scale() + Vec3(screwGrowth, screwGrowth, screwGrowth));
    if (timer > unscrewSeconds) {
        Drop();
        return;
    }
    Audio().CheckEff(screwLoop);
    Vibrate(15, 0, 0.7f, 0.3f);
}

// Hands the screw over to physics and opens its hinge on the lid. From here isOk keeps OnUpdate
// from turning it again, and the shadow becomes its child so that both fall together.
void UIOperatorPage::ScrewMono::Drop()
{
    const Ref<Body2D> body = node->Get<Body2D>();
    body->type = BodyType::Dynamic;
    body->gravityScale = screwGravity;
    isOk = true;
    Audio().StopEFF(screwLoop);
    shadow->SetParent(node);
    // The screw with the number N held the N-th hinge of the lid.
    const int corner = node->name[5] - '1';
    const Ref<Node> lid = node->Parent()->Find("lid");
    lid->GetAll<HingeJoint2D>().at(corner)->SetEnabled(false);
}

// The wires

void Wire_OperatorController::Describe(Fields& fields)
{
    Controller::Describe(fields);
    fields("dragSprite", dragSprite);
    fields("circleSize", circleSize);
}

void Wire_OperatorController::OnCreate()
{
    currentName = node->name;
    head1 = node->Get<OperatorController>(currentName + "head1");
    head2 = node->Get<OperatorController>(currentName + "head2");
    LineR1 = node->Get<Line>();
}

void Wire_OperatorController::OnStart()
{
    circleSprite = Resources().Load<Sprite>(circlePath);
    // Yellow gets order 166 and blue 162; a wire whose name is not in the rank list gets 160.
    UIDepth::Of(node)->SetOrder(SortingLayer::GameUI, lineOrder + SortColor());
}

void Wire_OperatorController::OnUpdate()
{
    SetPositionZ(static_cast<float>(-SortColor()));
}

int Wire_OperatorController::SortColor() const
{
    static const std::vector<std::pair<std::string, int>> ranks{
        {"yellow", 6}, {"red", 5}, {"green", 4}, {"pink", 3}, {"blue", 2}};
    for (const auto& [name, rank] : ranks)
        if (currentName == name)
            return rank;
    return 0;
}

Color Wire_OperatorController::LineColor() const
{
    return LineR1->color;
}

// The tests run from weakest to strongest: the colour's depth gives way to 0 when both plugs are
// seated, and a held wire overrides both. Smaller z lies in front, so yellow at -6 covers blue at
// -2, and -10 covers them all.
void Wire_OperatorController::SetPositionZ(float z)
{
    if (head1->isInHole && head2->isInHole)
        z = 0;
    if (isSelect)
        z = heldZ;
    head1->node->SetZ(z);
    head2->node->SetZ(z);
}

// Draws a quadratic curve from p1 to p2 with c as its control point. The curve passes only halfway
// towards c: between ends of equal height its middle hangs 2 units below them, not 4, and 0.5 to
// the right.
void Wire_OperatorController::RenderLine(float zDelta)
{
    const Vec2 p1 = head1->PointPos + Vec2(-0.1f, -0.3f);
    const Vec2 p2 = head2->PointPos + Vec2(0.3f, -0.3f);
    // It sags well below its lower end, and bulges a little to the right.
    const Vec2 c((p1.x + p2.x) / 2 + 1, std::min(p1.y, p2.y) - 4);
    constexpr int count = 50;
    std::vector<Vec3> points(count, Vec3(p1, zDelta));
    // Points 0 and 1 both stay at p1 from the fill above; the loop then runs t from 1/48 at k = 2
    // to 47/48 at k = 48, and the last point is set to p2 exactly.
    for (int k = 2; k < count - 1; ++k) {
        const float t = static_cast<float>(k - 1) / (count - 2);
        const Vec2 at = (1 - t) * (1 - t) * p1 + 2 * t * (1 - t) * c + t * t * p2;
        points[k] = Vec3(at, zDelta);
    }
    points[count - 1] = Vec3(p2, zDelta);
    LineR1->points = std::move(points);
}

// The plugs

void OperatorController::Describe(Fields& fields)
{
    Controller::Describe(fields);
    fields("originalParent", originalParent);
    fields("targetParent", targetParent);
}

void OperatorController::OnCreate()
{
    wireCtrl = node->Parent()->Get<Wire_OperatorController>();
    HeadImage = node->Get<Image>();
    page = node->GetAbove<UIOperatorPage>();
}

void OperatorController::OnStart()
{
    Place();
    node->SetZ(-1);
    wireCtrl->RenderLine(node->Position().z + 0.1f);
    inited = true;
    Start("DelayCoroutine", DelayCoroutine());
}

void OperatorController::OnUpdate()
{
    if (inited)
        wireCtrl->RenderLine(node->Position().z + 0.1f);
}

// Leaves the plug under its free parent unless it has a starting socket, in which case it takes
// that socket's position, the round picture and the wire's colour.
void OperatorController::Place()
{
    PointPos = Vec2(node->Position());
    node->SetParent(originalParent);
    if (!targetParent) {
        ShowFree();
        return;
    }
    node->SetParent(targetParent);
    node->SetPosition(Vec2(targetParent->Position()));
    PointPos = Vec2(targetParent->Position());
    HeadImage->sprite = wireCtrl->circleSprite;
    HeadImage->color = wireCtrl->LineColor();
    node->SetSize(wireCtrl->circleSize);
}

// Places the plug a second time, a second after the start. This cannot undo a player's move,
// because a single screw already takes longer than that to come out and no plug moves before the
// lid is gone.
Routine OperatorController::DelayCoroutine()
{
    co_await Seconds(1);
    Place();
    wireCtrl->RenderLine(node->Position().z + 0.1f);
    inited = true;
}

void OperatorController::ShowFree()
{
    HeadImage->sprite = wireCtrl->dragSprite;
    HeadImage->color = Color::Rgb(0xFFFFFF);
    // This replaces the size set for a seated plug, which is why Seat sets circleSize again.
    HeadImage->SetNativeSize();
}

bool OperatorController::Takes(Ref<Node> socket) const
{
    return socket->tag == socketTag && (socket->ChildCount() == 0 || socket->Child(0)->name == node->name);
}

// The plug must be the socket's child before CheckWin counts children. As OnDrag calls this too,
// the level can be won with the finger still down.
void OperatorController::Seat(Ref<Node> socket)
{
    isInHole = true;
    node->SetParent(socket);
    node->SetPosition(Vec3(Vec2(socket->Position()), 0));
    PointPos = Vec2(socket->Position());
    wireCtrl->RenderLine(node->Position().z + 0.1f);
    HeadImage->sprite = wireCtrl->circleSprite;
    HeadImage->color = wireCtrl->LineColor();
    node->SetSize(wireCtrl->circleSize);
    page->CheckWin();
}

void OperatorController::OnBeginDrag(const PointerEvent&)
{
    // A plug left bare by the lid as it swings away still waits for it to fall.
    if (IsGameLevelPaused() || !page->IsLidOff())
        return;
    // OnDrag and OnEndDrag both test this flag, so a drag refused above stays without effect until
    // the finger begins a new one.
    isHeld = true;
    wireCtrl->isSelect = true;
    ShowFree();
    PointPos = Vec2(node->Position()) + freeTail;
    node->SetParent(originalParent);
    wireCtrl->RenderLine(node->Position().z + 0.1f);
    isInHole = false;
    Vibrate(15, 0, 0.8f, 0.8f);
}

void OperatorController::OnDrag(const PointerEvent& event)
{
    if (!isHeld || page->IsWin || IsGameLevelPaused())
        return;
    const Vec2 pointer = event.WorldPosition();
    bool seated = false;
    for (const Ref<Graphic>& hit : GraphicsAt(event.position)) {
        const Ref<Node> socket = hit->node;
        if (Takes(socket) && Distance(Vec2(socket->Position()), pointer) < seatsWithin) {
            Seat(socket);
            seated = true;
            break;
        }
        // A hit that does not take the plug pulls it out of its socket, so later hits in the list
        // find that socket empty.
        node->SetParent(originalParent);
    }
    // Clicks only on the change from free to seated. Resting in a socket over many drag events
    // gives one click, and passing straight from one socket to another between two events gives
    // none.
    if (isInHole && !lastState) {
        Audio().CheckEff("chatou");
        Vibrate(15, 0, 0.8f, 0.8f);
    }
    lastState = isInHole;
    if (seated)
        return;
    ShowFree();
    node->SetParent(originalParent);
    node->SetPosition(Vec3(pointer, 0));
    // The limits are centred on the anchor: a face 800 wide allows x from -400 to 400. A zero size
    // means no limit here. Reach is applied afterwards, so its answer stands where the two differ.
    if (page->BackBoxWH != Vec2()) {
        const Vec2 half = page->BackBoxWH / 2.f;
        node->SetAnchoredPosition(Rect{-half, half}.Nearest(node->AnchoredPosition()));
    }
    node->SetAnchoredPosition(Reach::Nearest(node, node->AnchoredPosition(), Space::Anchored));
    // Taken after the limits, so the wire leaves the plug where it really lies and not where the
    // finger is.
    PointPos = Vec2(node->Position()) + freeTail;
    isInHole = false;
}

// Runs even when paused or won, so the wire does not stay marked as held. Here the plug's own
// distance counts, not the finger's, and the socket must be empty; a plug already seated by OnDrag
// is therefore not seated twice.
void OperatorController::OnEndDrag(const PointerEvent& event)
{
    if (!isHeld)
        return;
    isHeld = false;
    wireCtrl->isSelect = false;
    Vibrate(15, 0, 0.8f, 0.4f);
    for (const Ref<Graphic>& hit : GraphicsAt(event.position)) {
        const Ref<Node> socket = hit->node;
        if (socket->tag == socketTag && socket->ChildCount() == 0 &&
            Distance(Vec2(socket->Position()), Vec2(node->Position())) < dropsWithin) {
            Seat(socket);
            Audio().PlayEFF("chatou");
            break;
        }
    }
}

} // namespace game
