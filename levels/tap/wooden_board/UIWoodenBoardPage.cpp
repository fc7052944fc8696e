/*
 * Holding a finger on a screw builds up time on its plank's controller, and once that passes the
 * limit the plank and screw become falling bodies. The plank's contacts then report to the page,
 * which wins when every listed plank is marked as dropped. The screw's own controller only makes
 * its collider solid and plays its landing sounds.
 */
#include "levels/tap/wooden_board/UIWoodenBoardPage.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Picking.h"

namespace game {
namespace {

const std::string screwLoop = "luosixunhuan2";
const std::string boundaryTag = "boundary";
constexpr float dropGravity = 10;
/// Per frame while held.
constexpr float screwGrowth = 0.001f;
constexpr float screwTurn = 5;

} // namespace

REGISTER_COMPONENT(UIWoodenBoardPage);
REGISTER_COMPONENT(WoodenBoardController);
REGISTER_COMPONENT(ScrewController);

// The page

void UIWoodenBoardPage::OnCreate()
{
    boundaryNode = node->Find("boundary");
    woodenboardNode = node->Find("woodenboard");
    for (const Ref<Node>& board : woodenboardNode->Children())
        ctrlList.push_back(board->Get<WoodenBoardController>());
}

void UIWoodenBoardPage::OnExit()
{
    // The page may close while a screw is still held, and the loop would otherwise play on.
    Audio().StopAMB(screwLoop);
}

void UIWoodenBoardPage::Check(Ref<WoodenBoardController> board)
{
    // Contacts of a plank that still hangs don't count, nor does anything after the win.
    if (IsWin || !board->IsDrop)
        return;
    if (std::ssize(ctrlList) != woodenboardNode->ChildCount())
        return;
    // IsDrop is set when a plank comes loose, not when it lands, so the win comes with the first
    // contact of a dropped plank after the last one has come loose.
    for (const Ref<WoodenBoardController>& each : ctrlList)
        if (!each->IsDrop)
            return;
    Win();
}

// A plank

void WoodenBoardController::Describe(Fields& fields)
{
    Controller::Describe(fields);
    fields("page", page);
}

void WoodenBoardController::OnCreate()
{
    // A page already set through the described field is kept; otherwise the nearest one above is
    // used.
    if (!page)
        page = node->GetAbove<UIWoodenBoardPage>();
    rig2D_wood = node->Get<Body2D>();
    rig2D_screw = node->Get<Body2D>("screw");
    shadow = node->Find("sShadow");
}

void WoodenBoardController::OnPointerDown(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    // A press reaches the plank wherever it is touched, so the graphics under the finger are
    // searched for a screw.
    for (const Ref<Graphic>& graphic : GraphicsAt(event.position))
        if (graphic->node->name == "screw") {
            Audio().PlayAMB(screwLoop);
            isDown = true;
            return;
        }
}

void WoodenBoardController::OnPointerUp(const PointerEvent&)
{
    Release();
}

void WoodenBoardController::Release()
{
    Audio().StopAMB(screwLoop);
    isDown = false;
}

void WoodenBoardController::OnUpdate()
{
    if (!isDown || IsGameLevelPaused())
        return;
    // Never reset on release, so holds add up: 1.2 seconds now and a little over 0.8 later free
    // the plank.
    currentTime += Time::Delta();
    const Ref<Node> screw = rig2D_screw->node;
    if (currentTime > targetTime) {
        Release();
        // Gravity can pull the two down only once both bodies are dynamic.
        for (const Ref<Body2D>& body : {rig2D_wood, rig2D_screw}) {
            body->type = BodyType::Dynamic;
            body->gravityScale = dropGravity;
        }
        screw->Get<Collider2D>()->isTrigger = false;
        rig2D_screw->canSleep = false;
        IsDrop = true;
        shadow->SetActive(false);
        return;
    }
    Vibrate(15, 0, 1, 0.1f);
    // The steps are per frame, not per second: at 60 frames a second, two seconds add about 0.12
    // to the scale and 600 degrees to the angle.
    for (const Ref<Node>& turning : {screw, shadow}) {
        turning->SetScale(turning->Scale() + Vec3(screwGrowth, screwGrowth, 0));
        turning->SetAngle(turning->Angle() + screwTurn);
    }
}

void WoodenBoardController::OnCollisionBegin(const Contact2D&)
{
    Audio().PlayEFF("mubanxialuo");
    page->Check(this);
}

// Its screw

void ScrewController::OnCreate()
{
    circle2D = node->Get<Collider2D>();
}

void ScrewController::OnTriggerBegin(const Contact2D& contact)
{
    if (contact.node->tag != boundaryTag)
        return;
    circle2D->isTrigger = false;
    Audio().PlayEFF("dingzixialuo");
}

void ScrewController::OnCollisionBegin(const Contact2D& contact)
{
    // Only the first solid contact with the boundary sounds; later bounces are silent.
    if (contact.node->tag != boundaryTag || soundonce)
        return;
    soundonce = true;
    Audio().PlayEFF("dingzixialuo");
}

} // namespace game
