#pragma once

#include "engine/physics2d/Contact2D.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"
#include "toolkit/drag/BodyDrag.h"

namespace game {

/// The night light's plug is pushed down into the floor socket. Over the socket's holes the plug slides only up and
/// down, and the socket's solid top lets its pins through; pushed deep enough, the light comes on and the level is
/// won. A plug let go short of the socket springs back to the bedside table.
class UIPlugPage : public UILevel {};

/// The plug, a body that runs slightly ahead of the finger.
class PlugController : public SuperDragComponent, public ContactHandler2D {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnCollisionBegin(const Contact2D& other) override;
    void OnTriggerBegin(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;

private:
    void OnCreate() override;
    void OnUpdate() override { sfxTimer += Time::Delta(); }
    void ShowMasks(bool shown);
    /// Lets the socket's solid top stop the plug, or not.
    void EnableSocket(bool enabled);

    Ref<UIPlugPage> page;
    Ref<Image> mask1, mask2;
    Ref<Node> socket;
    Vec2 defaultPos;
    bool onlyCanMoveYAxis = false;
    float lockedX = 0;
    Vec2 originPos;
    Vec2 lastPlugPos;
    Vec2 offset;
    Vec2 startPos;
    float lastDis = 0;
    float sfxTimer = 0;
};

} // namespace game
