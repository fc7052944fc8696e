#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// Painted stones of a butterfly's life, laid on a chalk ring in order: egg, caterpillar, cocoon, the butterfly coming
/// out and the butterfly. A stone stays on its place only once every stone of the stage before lies on its own.
class CocoonButterflyPage : public UILevel {
public:
    /// The stone held, if any: one at a time.
    Ref<Node> currentObj;
    /// Given to the stone pressed next as its order, and raised.
    int sortId = 11;
    /// Given to the stone pressed next as its depth, and lowered.
    int zDepth = -10;

    /// Whether every stone of a stage lies on its place: always for none before the first, never past the fifth.
    bool isTargetItemsOk(int index) const;
    /// Wins once every stone lies on its place.
    void CheckWin();
};

/// One stone, named "State0" and its stage, "_" and what it shows; its place bears the same name.
class CocoonButterflyController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    /// On its place.
    bool isOk = false;
    /// The stage, 1 to 5.
    int selfIndex = 0;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact2D& contact) override { OnTriggerStay(contact); }
    void OnTriggerStay(const Contact2D& contact) override;
    void OnTriggerEnd(const Contact2D& contact) override;

protected:
    void OnCreate() override;

private:
    bool IsHeld() const { return page->currentObj == node; }
    Vec2 PointerWorld(const PointerEvent& event) const;

    Ref<CocoonButterflyPage> page;
    Ref<UIDepth> uIDepth;
    /// Its position less the finger's, at the press.
    Vec2 posDelta;
    /// Its place, while it lies near it.
    Ref<Node> target;
};

} // namespace game
