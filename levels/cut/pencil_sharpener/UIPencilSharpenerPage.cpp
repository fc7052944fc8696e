/*
 * Turns finger drags into moves of a physics body and sharpens a pencil when it touches the
 * "enter" zone while its collider is solid. The contact callbacks keep a list of what the pencil
 * lies across, and that list decides whether the collider is solid or passes through. On a valid
 * entry the pencil puts itself down, blocks dragging with isRunning and hands itself to the page,
 * which shakes the sharpener and drops shavings. The end of the shake calls back into the pencil,
 * which marks itself done before the page looks for one that is still blunt.
 */
#include "levels/cut/pencil_sharpener/UIPencilSharpenerPage.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

// A path prefix rather than a whole path: OnCreate appends the numbers 1 to 4 to it.
const std::string scrapFolder = "atles/ui/page/check/pencilSharpenerPage2/img_sharpenerpage_";
constexpr float shakeSeconds = 3;
/// Orders on the layer of the level's canvas: one that lies across another comes above it.
constexpr int restingOrder = 160;
constexpr int overlappingOrder = 180;
/// Canvas units that a sharpened pencil slides out of the mouth.
constexpr float slideOut = 250;
constexpr const char* humClip = "ElectricPencil_Loop";

} // namespace

REGISTER_COMPONENT(UIPencilSharpenerPage);
REGISTER_COMPONENT(PencilSharpenerController);

void UIPencilSharpenerPage::OnCreate()
{
    sharpener = node->Find("sharpener");
    scrap = sharpener->Find("scrapNode/scrap");
    for (int i = 0; i < 4; ++i)
        scraps[i] = Resources().Load<Sprite>(scrapFolder + std::to_string(i + 1));
    pencilNode = node->Find("pencilNode");
}

void UIPencilSharpenerPage::ShakeSharpener(Ref<PencilSharpenerController> ctrl)
{
    // The pencil cannot be dragged until this callback clears isRunning, so the shake's length is
    // also the length of the sharpening.
    sharpener
        ->ShakePosition(shakeSeconds, {.strength = Vec3(8, 8, 0), .vibrato = 60, .randomness = 90, .fadeOut = true})
        .OnComplete(ctrl, [ctrl] { ctrl->OnComplate(); });
    Start(CreateScraps(ctrl->pencilEnum));
}

Routine UIPencilSharpenerPage::CreateScraps(PencilEnum pEnum)
{
    // Three shavings always fall, a fourth with a chance of 2/3, and after it a fifth with 1/3.
    for (int made = 0; made < Random::Int(3, 6); ++made) {
        // The sprites form two pairs. Random::Int leaves out its upper bound, so yellow takes
        // index 2 or 3 and red takes 0 or 1.
        const int first = pEnum == PencilEnum::yellow ? 2 : 0;
        const Ref<Node> copy = scrap->Copy(scrap->Parent());
        copy->SetActive(true);
        const Ref<Image> image = copy->Get<Image>();
        image->sprite = scraps[first + Random::Int(0, 2)];
        image->SetNativeSize();
        copy->SetPosition(copy->Position() + Vec3(Random::Float(-3, 1), 0, 0));
        // A shaving falls for a second but the next one starts after half of that, so two can be
        // in the air at once.
        copy->MoveYTo(copy->Position().y - 3.5f, 1);
        co_await Seconds(0.5f);
    }
}

void UIPencilSharpenerPage::CheckWin()
{
    for (const Ref<Node>& pencil : pencilNode->Subtree())
        if (const auto ctrl = pencil->Get<PencilSharpenerController>(); ctrl && !ctrl->isOk)
            return;
    Win();
}

void PencilSharpenerController::Describe(Fields& fields)
{
    Rigidbody2DDragComponent::Describe(fields);
    fields("pencilEnum", pencilEnum, {"yellow", "red"});
}

void PencilSharpenerController::OnCreate()
{
    if (!page || !page->IsLive())
        page = node->GetAbove<UIPencilSharpenerPage>();
    uIDepth = UIDepth::Of(node);
    head = node->Find("head");
    shadow = node->Find("shadow");
    boxcollider = node->Get<Collider2D>();
}

void PencilSharpenerController::OnBeginDrag(const PointerEvent& event)
{
    if (isRunning)
        return;
    isDrag = true;
    posDelta = rig2D->Position() - event.WorldPosition();
    rig2D->freezeRotation = true;
    // PutDown freezes the body entirely, so every new drag has to free its position again; the
    // rotation stays locked.
    rig2D->FreezePosition(false);
    Audio().PlayEFF("PencilDrop_01");
    shadow->SetActive(false);
}

void PencilSharpenerController::OnDrag(const PointerEvent& event)
{
    if (isDrag && !isRunning)
        Follow(event.WorldPosition());
}

void PencilSharpenerController::OnPhysicsStep()
{
    if (isDrag && !isRunning)
        Follow(Input::WorldPosition());
    if (isEnterTrigger && !collider2d->isTrigger && !isOk)
        Vibrate(30, 0.2f, 0.7f, 0.5f);
}

void PencilSharpenerController::Follow(Vec2 pointer)
{
    // The row is locked twice: first so that the reachable point is sought along the row, then
    // again below because Reach::Nearest may return a point with another y.
    Vec2 wanted = pointer + posDelta;
    if (onlyCanMoveX)
        wanted.y = locakedY;
    wanted = Reach::Nearest(node, wanted);
    if (onlyCanMoveX)
        wanted.y = locakedY;
    // A sharpened pencil in the mouth only comes out.
    if (isOk && isEnterTrigger && wanted.x < rig2D->Position().x)
        return;
    rig2D->MovePosition(wanted);
}

void PencilSharpenerController::OnEndDrag(const PointerEvent&)
{
    if (!isRunning)
        PutDown();
}

// Also called by Begin to take the pencil out of the finger. With isDrag cleared, further drag
// events do nothing until the pencil is pressed again.
void PencilSharpenerController::PutDown()
{
    isDrag = false;
    rig2D->FreezeAll();
    rig2D->velocity = {};
    Audio().PlayEFF("PencilSetDowns");
}

void PencilSharpenerController::SetOverlapping(bool overlapping)
{
    collider2d->isTrigger = overlapping;
    uIDepth->SetOrder(SortingLayer::GameUI, overlapping ? overlappingOrder : restingOrder);
}

void PencilSharpenerController::Begin(const Contact2D& other)
{
    const std::string& name = other.node->name;
    if (name == "trigger") {
        // The zone counts only for a pencil that already lies across something. Crossing another
        // pencil into the zone lists both; leaving that pencil still leaves the zone listed, so
        // the collider stays a trigger and the mouth will not sharpen until the zone is left too.
        if (!colliders.empty() && std::ranges::find(colliders, other.node) == colliders.end())
            colliders.push_back(other.node);
        return;
    }
    if (name != "enter")
        return;
    // Only a solid pencil is sharpened, and a solid one that is already sharp is ignored. One that
    // is passing through skips this block but is still locked to its row below.
    if (!collider2d->isTrigger) {
        if (isOk)
            return;
        PutDown();
        isRunning = true;
        Audio().PlayAMB(humClip);
        page->ShakeSharpener(this);
    }
    isEnterTrigger = true;
    onlyCanMoveX = true;
    locakedY = rig2D->Position().y;
}

void PencilSharpenerController::Stay(const Contact2D& other)
{
    const std::string& name = other.node->name;
    if (name == "enter" || name == "trigger")
        return;
    // Stay comes again and again for the same contact, so the node is looked up first to keep it
    // from being listed twice.
    if (std::ranges::find(colliders, other.node) == colliders.end())
        colliders.push_back(other.node);
    SetOverlapping(true);
    if (name == "land") {
        boxcollider->isTrigger = true;
        if (!isDrag)
            shadow->SetActive(true);
    }
}

void PencilSharpenerController::End(const Contact2D& other)
{
    if (other.node->name == "enter") {
        isEnterTrigger = false;
        onlyCanMoveX = false;
        Audio().StopAMB(humClip);
    }
    // Erasing a node that was not listed changes nothing. The pencil turns solid only when the
    // last overlap has gone.
    std::erase(colliders, other.node);
    if (colliders.empty())
        SetOverlapping(false);
    if (other.node->name == "land")
        boxcollider->isTrigger = false;
}

void PencilSharpenerController::OnComplate()
{
    if (isOk)
        return;
    isRunning = false;
    isOk = true;
    head->SetActive(true);
    Audio().StopAMB(humClip);
    Audio().PlayEFF("ElectricPencil_End");
    // The box grows by the tip's length on the tip's side only. With a tip at -40, a box 300 wide
    // around 0 becomes 340 wide around -20, so it spans -190 to 150 instead of -150 to 150.
    const float tip = head->AnchoredPosition().x;
    boxcollider->box.x += std::abs(tip);
    boxcollider->offset.x += tip / 2;
    node->ShiftBy(Vec3(slideOut, 0, 0), 1, Space::Local);
    page->CheckWin();
}

} // namespace game
