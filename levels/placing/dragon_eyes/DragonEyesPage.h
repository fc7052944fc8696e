#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// Two googly eyes are pressed into the sockets of a paper dragon; it wakes when both are in.
class DragonEyesPage : public UILevel {
public:
    /// Wins once every eye, every child with a DragonEyesController, is fixed.
    void CheckWin();
};

/// One googly eye. It is fixed when it is let go within reach of the middle of the socket of its own name, having
/// been held over that socket; let go anywhere else it falls. Its pupil, the child "Black", rattles inside it.
class DragonEyesController : public Controller, public PressHandler, public ContactHandler2D {
public:
    /// The pupil, a loose body of its own, which clicks on the rim of its eye.
    class DragonBlackMono : public Component, public ContactHandler2D {
    public:
        Ref<DragonEyesController> controller;

    private:
        void OnCreate() override { rb = node->Get<Body2D>(); }
        void OnCollisionBegin(const Contact2D& other) override;
        void OnCollisionStay(const Contact2D& other) override;
        void Rattle();

        Ref<Body2D> rb;
    };

    Ref<DragonEyesController> anotherEye;
    bool isOk = false;
    /// How far, in canvas units, the pupil may move from the eye's middle along each axis.
    float clampRange = 50;
    bool isDown = false;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
    void Fix(const Ref<Node>& socket);

    Ref<Node> blackRT;
    Ref<Body2D> rb;
    Ref<DragonEyesPage> page;
    Vec2 posDelta;
    /// The finger that holds it.
    int pointer = 0;
    /// Held over its socket, and it has not left the socket since.
    bool canCheck = false;
};

} // namespace game
