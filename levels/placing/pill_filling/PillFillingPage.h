#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

/// Twenty-one pills are sorted into a week's pill box, each into the compartment of its own name. With all of them
/// in, every pill is aligned once more and the level is won.
class PillFillingPage : public UILevel {
public:
    static constexpr int pillTotal = 21;

    /// How many pills are in their compartments right now.
    int count = 0;

private:
    void OnUpdate() override;
};

/// One pill. Held, it turns to its own rotation; let go near its compartment, it is aligned onto it, and it counts
/// while it lies close to the middle. Off the box, on the bare table, it casts a shadow.
class PillController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    /// The rotation that it takes while held and in its compartment.
    Vec3 targetRotate;

    void Describe(Fields& fields) override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void AlignToPosition();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
    /// The shadow fades out, or in, over a tenth of a second.
    Routine ColorHideCoroutine();
    Routine ColorShowCoroutine();
    Routine FadeShadow(bool shown);
    void TurnTo(Vec3 angles);

    Ref<Node> shadow;
    Ref<Image> shadowImage;
    Ref<Collider2D> coll;
    Ref<PillFillingPage> page;
    Vec3 originRotate;
    bool isIn = false;
    bool lastIn = false;
    bool isDown = false;
    Vec3 posDelta;
    /// The next contact near its compartment aligns it.
    bool alignOnece = false;
    /// The compartment of its name that it touches.
    Ref<Node> target;
};

} // namespace game
