#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

class BreadShopBreadController;

/// Fresh breads are set out on the trays of a baker's window, each on a tray of its kind.
class BreadShopPage : public UILevel {
public:
    /// The places that a bread holds, each with its holder. Only the holder lets its place go.
    std::vector<std::pair<Ref<Node>, Ref<BreadShopBreadController>>> triggers;

    Ref<BreadShopBreadController> HolderOf(Ref<Node> place) const;
    void Take(Ref<Node> place, Ref<BreadShopBreadController> bread);
    void Free(Ref<Node> place);

private:
    void OnUpdate() override;
};

/// One bread. Its place is named after it without its last character: "bun1" and "bun2" both go on a "bun".
class BreadShopBreadController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    /// It holds a place.
    bool isOk = false;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;

    bool IsOwnPlace(Ref<Node> place) const { return place->name == node->name.substr(0, node->name.size() - 1); }
    void LetGo();

    Ref<Collider2D> coll;
    Ref<UIDepth> uIDepth;
    Ref<BreadShopPage> page;
    Vec3 originAngle;
    bool isDown = false;
    Vec3 posDelta;
    Ref<Node> triggerObj;
};

} // namespace game
