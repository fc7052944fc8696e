#pragma once

#include "engine/input/Handlers.h"
#include "engine/render/Sprite.h"
#include "framework/Framework.h"

namespace engine {
class Image;
class Line;
class Skeleton;
} // namespace engine

namespace game {

/// A sparking switch box on a utility-room wall. Four screws hold its lid: each comes out after two seconds of
/// holding in all, and the lid swings on the others and falls once all are out. Behind it the wires are plugged in
/// wrongly; the level is won when every socket of the panel holds the plug of its own colour.
class UIOperatorPage : public UILevel {
public:
    /// One of the lid's screws.
    class ScrewMono : public Controller, public ColliderPointerHandler {
    public:
        Ref<Node> shadow;
        bool isDown = false;
        /// Seconds held so far, over all presses.
        float timer = 0;
        /// Out: it has dropped and freed its corner of the lid.
        bool isOk = false;

    private:
        void OnCreate() override;
        void OnUpdate() override;
        void OnColliderPress(const PointerEvent& event) override;
        void OnColliderRelease(const PointerEvent& event) override;
        void Drop();
    };

    /// Its children are the panel's sockets, each named after the colour it wants.
    Ref<Node> interfaceNode;
    /// The size of the box's face, in which free plugs stay.
    Vec2 BackBoxWH;
    /// The lid is off and the inner sparks run.
    bool isPlayed = false;

    /// Wins once every socket of the panel holds one plug, of its own colour.
    void CheckWin();
    /// The lid has fallen out of sight; until then no plug can be taken.
    bool IsLidOff() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine Spark(Ref<Skeleton> skeleton, std::string animation, float shortest, float longest);

    Ref<Node> lid;
    RoutineHandle sg1Co, sg2Co;
};

class OperatorController;

/// A coloured wire between its two plugs, drawn as a sagging cable. Wires lie in depth by colour, a held one in front.
class Wire_OperatorController : public Controller {
public:
    std::string currentName;
    Ref<OperatorController> head1, head2;
    Ref<Line> LineR1;
    /// A seated plug, seen from above, tinted with the wire's colour.
    SpritePtr circleSprite;
    /// A plug in the hand, or lying free.
    SpritePtr dragSprite;
    Vec2 circleSize{120, 120};
    /// One of its plugs is held.
    bool isSelect = false;

    void Describe(Fields& fields) override;
    void RenderLine(float zDelta);
    int SortColor() const;
    void SetPositionZ(float z);
    Color LineColor() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};

/// A plug at one end of a wire: dragged about the box's face, it goes into a free socket that the finger passes over,
/// and stays there until the finger moves well away from it.
class OperatorController : public Controller, public DragHandler {
public:
    Ref<Wire_OperatorController> wireCtrl;
    Ref<Image> HeadImage;
    Ref<UIOperatorPage> page;
    /// Where a free plug lives, and the socket it starts in, if any.
    Ref<Node> originalParent;
    Ref<Node> targetParent;
    /// Where the wire leaves the plug, in the world.
    Vec2 PointPos;
    bool isInHole = true;
    bool lastState = false;
    /// Placed: from now on the wire is drawn every frame.
    bool inited = false;
    /// In the hand: the drag began once the lid was off.
    bool isHeld = false;

    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    /// Where the template put it: under its free parent, or in its starting socket.
    void Place();
    Routine DelayCoroutine();
    void Seat(Ref<Node> socket);
    void ShowFree();
    /// A socket that this plug may go into: free, or holding this very plug.
    bool Takes(Ref<Node> socket) const;
};

} // namespace game
