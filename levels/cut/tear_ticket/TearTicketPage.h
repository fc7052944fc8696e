#pragma once

#include <string>
#include <vector>

#include "engine/input/Handlers.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

class TearTicketPieceController;

/// A ticket with stubs along its edge. Each stub folds back from its corner after the finger, and pulled far enough
/// it tears off and falls. The level is won when every stub is off.
class TearTicketPage : public UILevel {
public:
    /// The stubs, the page's children named "Piece…", in their order.
    std::vector<Ref<TearTicketPieceController>> ticketsList;

    void CheckWin();

protected:
    void OnStart() override;
};

/// One stub, peeled from the corner that its flag names. It folds along the perpendicular bisector of its corner and a
/// pull point that runs ahead of the finger, which is held so that it always points into the stub.
class TearTicketPieceController : public Controller, public ColliderPointerHandler {
public:
    /// World units from the corner to the pull point, beyond which the stub tears off.
    float dragDistance = 0;
    /// Switched on as the stub tears off, so that it lands on what lies below.
    std::vector<Ref<Collider2D>> collList;
    bool startWithLeftTop = false;
    bool startWithRightTop = false;
    bool startWithLeftBottom = false;
    bool startWithRightBottom = false;
    /// Torn off.
    bool isOk = false;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    /// The corner it is peeled from, in its own units.
    Vec2 Corner() const;
    /// Holds the pull point on the stub's side of its corner. An axis pushed past the limit gains no pull.
    void LimitPull(Vec2 corner, Vec2& pull);
    void Rip(Vec2 pointer);
    void TearOff();

    Ref<Node> rt;
    Ref<Image> image;
    Ref<Body2D> rb;
    Ref<TearTicketPage> page;
    Vec2 startLocalPoint;
    /// Where the ripping sound last took the pointer from.
    Vec2 point4SFX;
    /// The pull, in the stub's units: this press's and the earlier ones'.
    Vec2 temp, lastTemp, lastFrameTemp;
    /// The ripping sound that plays, if any.
    std::string ripping;
};

} // namespace game
