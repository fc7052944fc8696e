#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

class FingerPeopleController;

/// Hats and an eye mask go onto finger puppets. A hat fits any free hat place and the mask the mask's place, but a
/// piece is right only on the place of its own name; the puppets are dressed when every piece is right.
class FingerPeoplePage : public UILevel {
public:
    void CheckWin();

private:
    void OnCreate() override;

    std::vector<Ref<FingerPeopleController>> controllers;
};

/// One hat or the mask, a loose body until it is put on a place, whose child it then becomes.
class FingerPeopleController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    /// It sits on the place of its own name.
    bool isOk = false;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
    void OnCollisionBegin(const Contact2D& other) override;

    /// Whether a place could take this piece now.
    bool Takes(const Ref<Node>& place) const;
    void PutOn(const Ref<Node>& place);

    Ref<FingerPeoplePage> page;
    Ref<Body2D> rb;
    Ref<Collider2D> coll;
    Vec2 posDelta;
    /// Near enough to `targetRt` to go onto it when let go.
    bool isEnterArea = false;
    Ref<Node> targetRt;
};

} // namespace game
