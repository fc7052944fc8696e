#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"
#include "framework/ui/UIDepth.h"

namespace engine {
class Image;
} // namespace engine

namespace game {

class LauncherComponent;
class Paper_ShredderController;

/// Sheets of paper around a shredder: feed each one into the mouth and pull it down slowly until it is shredded.
class UIShredderPage : public UILevel {
public:
    std::vector<Ref<Paper_ShredderController>> ctrls;
    /// A sheet is in the shredder, and no other may be taken.
    bool isWorking = false;
    /// The sheet in the hand, if any.
    Ref<Node> CurrrentObj;
    /// The last sorting order handed to a sheet that was taken up.
    int SortNum = 10;

    void CheckWin();

private:
    void OnCreate() override;
};

/// One sheet: it lies askew until taken, enters the shredder only while held, and is shredded a strip at a time by
/// every physics step in which the finger moves down.
class Paper_ShredderController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    bool IsTrigger = false;
    bool IsDrag = false;
    bool IsOk = false;

    /// Stops the shredder's sound and spray, then sprays `count` more shreds over `time` seconds.
    void Pause(int count, float time);

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(const Contact2D& other) override;
    void OnTriggerStay(const Contact2D& other) override;
    /// Takes the held sheet into the shredder's mouth.
    void Enter(const Contact2D& other);
    /// Feeds one strip of the sheet into the shredder.
    void Shred();

    Ref<UIShredderPage> page;
    Ref<LauncherComponent> launcher;
    Ref<Image> paperImg;
    Ref<Node> target;
    Ref<Body2D> rig2D;
    Ref<Collider2D> collider2d;
    Ref<UIDepth> uIDepth;
    /// The shredder's mouth, once the sheet is in it.
    Ref<Node> mouth;
    /// The pointer's screen position at the last step.
    Vec2 lastAnchorPos;
    /// The pointer as last heard, on the screen and in the world.
    Vec2 pointerScreen;
    Vec2 pointerWorld;
    Vec2 posDelta;
};

} // namespace game
