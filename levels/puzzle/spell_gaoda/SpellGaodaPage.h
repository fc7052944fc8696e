#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class MeshView;
} // namespace engine

namespace game {

/// A toy robot kit: eleven parts are bent off their sprue, then joined to one another until the robot stands and
/// dances.
class SpellGaodaPage : public GameLevel {
public:
    bool allClear = false;
    /// Parts snapped off and sent aside.
    int clearCount = 0;
    /// The robot is complete and plays its ending; the parts take no more input.
    bool isWin = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine Finish(Ref<Node> assembly);

    bool canSpell = false;
    Ref<Node> board;
};

/// One part of the kit. On the sprue it bends under the finger until it snaps off; off the sprue it is carried to the
/// marker on another part where it belongs, and the parts carried together from then on.
class GaodaPieceController : public Controller, public ColliderPointerHandler {
public:
    /// Where on another part this one is joined; a second marker, tried after it.
    Ref<Node> target;
    Ref<Node> subTarget;
    /// Its angles once it is off the sprue and held.
    Vec3 targetRotate{};
    bool isFall = false;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

    /// The part that heads the assembly this one belongs to.
    Ref<GaodaPieceController> Head();
    /// Records the grab offset on the part that heads the assembly.
    void MoveStart();
    /// Moves the whole assembly towards the finger.
    void Move();
    void SnapOff();
    void Join(Ref<Node> marker, float z);
    Routine SpringBack();
    void SetBend(float moveX, float moveY);

    bool isOk = false;
    Ref<MeshView> mr;
    Ref<SpellGaodaPage> page;
    Vec3 originalRotate{};
    Vec3 originalPos{};
    float originalZ = 0;
    float timer = 0;
    bool ctrlOnece2 = false;
    bool isDown = false;
    /// The finger's press was taken. One pressed while the part was moving aside or back neither drags nor lets
    /// go of it: such a release would leave a freed part in view, to be sent out of it for good when the rest come
    /// back.
    bool isHeld = false;
    Vec2 posDelta;
    Vec2 startPos;
    /// The finger's world point at its last press or drag.
    Vec2 pointer;
    bool ctrlOnece = false;
    bool isAnim = false;
};

} // namespace game
