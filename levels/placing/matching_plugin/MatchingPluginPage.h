#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"
#include "toolkit/cables/Cable.h"

namespace game {

class MatchingPlugPlugController;

/// Plugs on their cables are pushed into the cord sockets of their own colour: the part of a name before its first
/// "_". The level is won as the last plug goes home.
class MatchingPluginPage : public UILevel {
public:
    /// Called by a plug each time it goes into a socket of its own colour.
    void CheckWin();
    /// Whether a plug other than `asker` sits in the socket.
    bool IsTaken(const Ref<Node>& socket, const MatchingPlugPlugController* asker) const;
};

/// A plug. It turns to face the socket nearest to it, buzzes as its cable is stretched, goes into a socket that it
/// enters in full and is pulled out by a finger drawn 80 pixels to the left of where it went in. While it sits in a
/// socket its back, the bone "bone_1/bone_2" of its picture, stretches towards a finger pulling to the left.
class MatchingPlugPlugController : public Controller, public PressHandler, public DragHandler, public ContactHandler2D {
public:
    Ref<Node> startPos;
    Ref<Node> midPos;
    Ref<Node> endPos;
    /// The sockets whose way it turns; at least one.
    std::vector<Ref<Node>> targetSockets;
    bool isOk = false;
    bool isPlugin = false;
    bool isDown = false;
    /// How near the socket's middle the seating move ends, in world units.
    float keepDistance = 0.02f;
    /// The socket it sits in, while it does.
    Ref<Node> seat;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact2D& other) override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
    void OnCollisionBegin(const Contact2D& other) override;
    void RenderLine();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    /// Turns to the socket nearest to it.
    void FaceNearest();
    void SeatIn(const Ref<Node>& socket);
    void PullOut();
    bool IsFreeSocket(const Ref<Node>& socket) const;
    Routine Move2TargetCoroutine(Vec2 targetPos);
    Routine ResetBonePosCoroutine();

    Ref<MatchingPluginPage> page;
    Ref<Node> bone;
    Vec3 originBoneLocalPos;
    Ref<Body2D> rb;
    Ref<Cable> lr;
    bool animEnd = true;
    int lastIndex = 0;
    Vec2 bonePosDelta;
    float lastDistance = 0;
    Vec2 posDelta;
    Vec2 pluginPos;
    Vec2 pointPos;
    /// The finger's latest point in the world.
    Vec2 fingerPoint;
    int triggerCount = 0;
    Ref<Node> recordColl;
    /// The sockets whose trigger areas it touches now, once for each pair of areas.
    std::vector<Ref<Node>> touching;
    bool isStay = false;
    RoutineHandle moveCo;
};

/// The cord that a socket hangs on, from its children "start", bent towards "mid", to "end".
class MatchingPlugSocketController : public Cable {
    void OnCreate() override;
};

} // namespace game
