#pragma once

#include "engine/physics2d/Contact2D.h"
#include "toolkit/drag/DragComponent.h"

namespace game {

/// A piggy bank full of coins on a stool. Shaken about hard, it lets a coin fly out of its slot every half second;
/// when the last one is out, the level is won.
class UIPiggybankPage : public DragCheckComponent, public ContactHandler2D {
public:
    Ref<Body2D> rig2D;
    /// Its children are the coins still inside.
    Ref<Node> holeRect;
    /// Drag time since the last shake sample.
    float curtime = 0;
    /// Where the bank was at the last shake sample.
    Vec2 curPosition;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnCollisionBegin(const Contact2D& contact) override;

protected:
    void OnCreate() override;

private:
    void FreeCoin();
};

/// A coin from the bank: it rings where it lands, and stops bouncing once it reaches the floor.
class Coin_PiggyBankController : public Controller, public ContactHandler2D {
public:
    Ref<Body2D> rig2D;

    void OnCollisionBegin(const Contact2D& contact) override;

protected:
    void OnCreate() override;
};

} // namespace game
