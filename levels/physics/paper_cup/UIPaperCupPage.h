#pragma once

#include <vector>

#include "engine/physics2d/Contact2D.h"
#include "toolkit/drag/BodyDrag.h"

namespace game {

/// Six paper cups stand nested on a crate beside a table. The player pulls them off one by one and builds a
/// pyramid on the table: three on the table, two on those, one on top. Each cup works out its part from what it
/// touches; the level is won when the pyramid has held for more than half a second.
class UIPaperCupPage : public UILevel {
public:
    /// "boundary/table", whose children are the cups.
    Ref<Node> table;
    /// The last pyramid check passed.
    bool willWin = false;
    /// How long it has kept passing.
    float time = 0;

    void CheckWin();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

/// One cup: weightless among the others on the crate until it is first picked up, solid and falling after.
class Paper_CupController : public SuperDragComponent, public ContactHandler2D {
public:
    /// Its part in the pyramid.
    bool isUp = false;
    bool isCenter = false;
    bool isTable = false;

    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnTriggerEnd(const Contact2D& contact) override;
    void OnCollisionBegin(const Contact2D& contact) override;
    void OnCollisionEnd(const Contact2D& contact) override;
    /// Works out its part from its tilt and what it touches, and asks the page whenever it has one.
    void CheckIsOk();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// Takes it off the crate as a finger would, and lets it fall.
    void Loosen();

    Ref<UIPaperCupPage> page;
    int curOrder = 160;
    Ref<Node> tableRect;
    Ref<Collider2D> boxCollider2D;
    Ref<UIDepth> uidepth;
    /// Something else lies just below it.
    bool isEnter = false;
    /// The cups and the table it touches now.
    std::vector<Ref<Node>> colliderList;
    /// The cups whose overlap with it, on the crate, has ended.
    std::vector<Ref<Node>> colliders;
};

} // namespace game
