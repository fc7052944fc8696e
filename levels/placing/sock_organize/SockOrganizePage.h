#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/Graphic.h"
#include "framework/Framework.h"

namespace game {

/// Socks hang on a washing line, two to a hanger; swapped about until each hanger holds a pair.
class SockOrganizePage : public UILevel {
public:
    /// The sock that is held; one at a time.
    Ref<Node> currentObj;

    void CheckWin();
};

/// A hanger with two pegs, "Clip01/Sock" and "Clip02/Sock", each holding one sock.
class SockOrganizeClip : public Component {
public:
    Ref<Node> sock01;
    Ref<Node> sock02;

    /// Both pegs hold one sock each, and the two are a pair.
    bool IsCurrentClipOk() const;

private:
    void OnCreate() override;
};

/// Bends a sock's picture from its cuff ("bone_2") to its toe ("bone_1"), stretching it as the toe is pulled.
class SockStretch : public Component {
private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Node> toe;
    Ref<Node> cuff;
    Ref<Node> picture;
    Vec2 restSpan;
};

/// One sock, pulled down by its toe until it comes off its peg.
class SockOrganizeController : public Controller, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// The nearest place for the toe within the cone below its resting place, at the height of the point.
    Vec2 NearestPoint(Vec2 point) const;
    /// Hangs the sock on a peg, its own or another's.
    void MoveToParent(Ref<Node> parent);

private:
    void OnCreate() override;
    void OnStart() override;
    void ResetBones();

    Ref<SockOrganizePage> page;
    Ref<UIDepth> uIDepth;
    Ref<Graphic> img;
    Ref<Node> boneMain;
    Ref<Node> boneSub;
    Vec3 boneMainLocalOriginPos;
    Vec3 boneSubLocalOriginPos;
    Vec2 boneDelta;
    Vec2 boneMainOriginPos;
    Vec3 startPos;
    Vec2 posDelta;
    Vec2 selfPosDelta;
    bool isDragSock = true;
    bool isDown = false;
    bool isAnim = false;
};

} // namespace game
