#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// The shards of a dressing-table mirror wait on the table, spinning, and go back into the frame one by one.
class BrokenMirrorPage : public UILevel {
public:
    /// A shard of the tray row has gone into the frame: the shards to its right close up.
    void OutOnePiece(int pieceRaw, int pieceCol);
    /// Wins once every shard is in the frame.
    void CheckWin();
};

/// One shard. It waits in its row and column of the tray, turning slowly, until it is dropped on its outline.
class BrokenMirrorController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    bool isOk = false;
    /// The tray row, and the column in it counted from 1.
    int rawNum = 1;
    int colNum = 1;

    void RefreshPosition(bool needAnim);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;

    void Place();
    /// Draws the shard, and its shadow just below it.
    void SetOrder(int order);

    Ref<BrokenMirrorPage> page;
    Ref<Node> shadow;
    Vec3 originScale;
    Vec2 originAnchorPos;
    Vec2 posDelta;
    bool isDown = false;
    bool isTrigger = false;
    Vec3 taregtPos;
};

} // namespace game
