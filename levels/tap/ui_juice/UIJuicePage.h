#pragma once

#include "engine/physics2d/Contact2D.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"
#include "toolkit/rotators/LookAtComponent.h"

namespace engine {
class Body2D;
class Image;
} // namespace engine

namespace game {

/// A glass on the kitchen counter and a jug of juice on the shelf: tilt the jug to pour, and set it upright with the
/// juice between the two ticks on the glass; a hand then brings a straw. A glass filled past the mark is taken away
/// and an empty one brought.
class UIJuicePage : public UILevel {
public:
    void EnterTrigger() { isTrigger = true; }
    void ExitTrigger();
    void AddJuice();
    void PlayAnimation();
    /// The jug stands upright and its stream has run dry: the try is judged.
    void StopJuice();
    /// The top of the juice in the world, where the stream meets it.
    Vec3 SurfacePosition() const;

private:
    void OnCreate() override;
    Routine BringStraw();
    Routine SwapGlass();

    Ref<Node> water;
    Ref<Skeleton> spine_water;
    float maxHeight = 1256;
    float speed = 8;
    bool isTrigger = false;
    Ref<Node> hand;
    Ref<Body2D> straw;
    Ref<Node> cup;
    Ref<Node> Juice;
    Vec3 spinewaterDefaultPos;
    float cupOriginalX = 0;
    bool isExit = false;
    bool isPlaying = false;
    bool isJudging = false;
};

/// The jug: it turns to face the finger, and pours while it is tipped past level.
class Cup_JuiceController : public LookAtComponent {
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<UIJuicePage> page;
    Ref<Image> water;
};

/// The juice's surface, which tells the page when it enters and leaves the mark.
class Water_JuiceController : public Controller, public ContactHandler2D {
    void OnCreate() override;
    void OnTriggerBegin(const Contact2D& contact) override;
    void OnTriggerEnd(const Contact2D& contact) override;

    Ref<UIJuicePage> page;
};

} // namespace game
