#pragma once

#include "engine/effects/ParticleEmitter.h"
#include "engine/input/Handlers.h"
#include "engine/physics3d/Contact3D.h"
#include "engine/render/Camera.h"
#include "framework/Framework.h"

namespace game {

/// A log on a sawbuck under a hand saw. Strokes anywhere saw a slice off, which drops into a crate, and the log comes
/// on for the next cut. After nine cuts the camera turns to the stack of slices, and each is swiped sideways until it
/// sits straight on the one below.
class SawWoodPage : public GameLevel {
public:
    /// How many slices sit straight now; the slices keep it.
    int count = 0;
    /// The slices are being put straight.
    bool stage2 = false;
    /// The page's own camera, through which the slices are swiped.
    Ref<Camera> thisCamera;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// The saw: it follows the finger's strokes from side to side, sinks a little with each, and cuts a slice off when it
/// is through.
class SawController : public Controller, public ColliderPointerHandler, public ContactHandler3D {
public:
    class WoodMono;

    /// The log. Its children are the slices, cut in their order.
    Ref<Node> wood;
    /// The mark low in each slice's back face that the saw must reach: its size and middle in the slice's own space.
    Vec3 markSize;
    Vec3 markCentre;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact3D& contact) override;
    void Cut();
    /// Lets the log's first slice fall, pushed off towards the viewer.
    void Release(float push);
    void DropLastPiece();
    void TakeStrokeOrigin();

    Vec3 selfOriginalPos;
    Ref<SawWoodPage> page;
    Ref<ParticleEmitter> ps;
    /// From one slice to the next, towards the viewer.
    Vec3 advance;
    int currentWoodIndex = 0;
    float originX = 0;
    Vec3 originPos;
    float lastX = 0;
    Vec2 lastPos;
    Vec2 lastMousePos;
    float stopSfxTimer = 0;
    float vibrateTimer = 0;
    bool isAnim = false;
};

/// A slice that has been cut off. It goes under the slice that it lands on, and once the stack is shown from the side a
/// swipe across it moves it to and fro until it sits straight.
class SawController::WoodMono : public Controller, public ContactHandler3D {
    void OnCreate() override;
    void OnUpdate() override;
    void OnCollisionBegin(const Contact3D& contact) override;
    void Swipe(Vec2 pointer);
    /// Keeps it on the one below.
    void ClampOffset();

    Ref<SawWoodPage> page;
    bool isPar = false;
    bool isOk = false;
    bool lastState = false;
    bool isDown = false;
    bool isMoved = false;
    bool isFirst = true;
    float startX = 0;
    Vec2 lastPos;
    int lastDir = 0;
    float timer = 0;
};

} // namespace game
