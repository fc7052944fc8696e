/*
 * Runs a tray maze in which beads must all reach a cup. The page holds the beads weightless from
 * creation until it starts. After that, each bead that enters the cup's trigger marks itself and
 * asks the page to look over all of them, and the page wins when none is left unmarked. Solid
 * contacts only make sounds.
 */
#include "levels/physics/maze/UIMazePage.h"

#include "engine/physics2d/Body2D.h"

namespace game {
namespace {

/// The beads' weight once the tray is in play.
constexpr float beadGravity = 9.8f;

} // namespace

REGISTER_COMPONENT(UIMazePage);
REGISTER_COMPONENT(MazeController);
REGISTER_COMPONENT(Ball_MazeController);

void UIMazePage::OnCreate()
{
    ballsNode = node->Find("ballsNode");
    for (const Ref<Node>& bead : ballsNode->Children())
        bead->Get<Body2D>()->gravityScale = 0;
}

void UIMazePage::OnStart()
{
    for (const Ref<Node>& bead : ballsNode->Children())
        bead->Get<Body2D>()->gravityScale = beadGravity;
}

void UIMazePage::CheckWin()
{
    // Every child of ballsNode must carry a Ball_MazeController, as each is read without a check.
    for (const Ref<Node>& bead : ballsNode->Children())
        if (!bead->Get<Ball_MazeController>()->isDown)
            return;
    Win();
}

void MazeController::OnCreate()
{
    speed = 80;
    usePhysicRotate = true;
}

void Ball_MazeController::Describe(Fields& fields)
{
    fields("page", page);
}

void Ball_MazeController::OnCreate()
{
    // A page set through the described field is kept; otherwise it is looked up among the nodes
    // above.
    if (!page)
        page = node->GetAbove<UIMazePage>();
}

void Ball_MazeController::OnTriggerBegin(const Contact2D& other)
{
    if (other.node->name != "cup")
        return;
    // Marked before the check, or the last bead would find itself still missing.
    isDown = true;
    page->CheckWin();
}

void Ball_MazeController::OnCollisionBegin(const Contact2D& other)
{
    if (other.node->name == "cup")
        Audio().PlayEFF("Cup_01");
    else if (other.node->name == "ball")
        Audio().PlayEFF("eff_beads1");
}

void Ball_MazeController::OnCollisionEnd(const Contact2D& other)
{
    if (other.node->name == "ball")
        Audio().StopEFF("eff_beads1");
}

} // namespace game
