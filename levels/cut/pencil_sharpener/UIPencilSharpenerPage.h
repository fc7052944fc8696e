#pragma once

#include <array>
#include <vector>

#include "engine/physics2d/Contact2D.h"
#include "engine/render/Sprite.h"
#include "framework/Framework.h"
#include "framework/ui/UIDepth.h"
#include "toolkit/drag/BodyDrag.h"

namespace game {

class PencilSharpenerController;

/// Which shavings a pencil makes.
enum class PencilEnum { yellow = 0, red = 1 };

/// An electric sharpener: push each pencil's end into its mouth, and it hums and shakes while shavings fall.
class UIPencilSharpenerPage : public UILevel {
public:
    Ref<Node> sharpener;
    /// The template of one shaving, inactive.
    Ref<Node> scrap;
    std::array<SpritePtr, 4> scraps;
    Ref<Node> pencilNode;

    /// Shakes the sharpener for that pencil, drops its shavings, and ends its sharpening when the shake is over.
    void ShakeSharpener(Ref<PencilSharpenerController> ctrl);
    Routine CreateScraps(PencilEnum pEnum);
    void CheckWin();

private:
    void OnCreate() override;
};

/// A pencil, dragged by the point where it was taken. It goes through whatever it lies across, and is sharpened when
/// it comes into the mouth clear of everything else.
class PencilSharpenerController : public Rigidbody2DDragComponent, public ContactHandler2D {
public:
    PencilEnum pencilEnum = PencilEnum::yellow;
    bool isRunning = false;
    bool isOk = false;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnComplate();
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(const Contact2D& other) override { Begin(other); }
    void OnCollisionBegin(const Contact2D& other) override { Begin(other); }
    void OnTriggerStay(const Contact2D& other) override { Stay(other); }
    void OnCollisionStay(const Contact2D& other) override { Stay(other); }
    void OnTriggerEnd(const Contact2D& other) override { End(other); }
    void OnCollisionEnd(const Contact2D& other) override { End(other); }
    void Begin(const Contact2D& other);
    void Stay(const Contact2D& other);
    void End(const Contact2D& other);
    /// Moves the body towards the pointer, as far as the pencil may go.
    void Follow(Vec2 pointer);
    void PutDown();
    void SetOverlapping(bool overlapping);

    /// Shared by all pencils, and looked up again when its page is gone.
    static inline Ref<UIPencilSharpenerPage> page;
    Ref<UIDepth> uIDepth;
    Ref<Node> head;
    Ref<Node> shadow;
    Ref<Collider2D> boxcollider;
    bool isEnterTrigger = false;
    bool onlyCanMoveX = false;
    float locakedY = 0;
    bool isDrag = false;
    Vec2 posDelta;
    std::vector<Ref<Node>> colliders;
};

} // namespace game
