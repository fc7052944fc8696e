#pragma once

#include "framework/Framework.h"

namespace game {

/// A sculpture on a pier at sunset: pieces of painted wood standing at different depths, which show a leaping
/// dolphin from one side only. A sideways drag anywhere turns the sculpture; let go near that side, it settles, the
/// dolphin comes alive and leaps, and the level is won.
class DolphinPage : public GameLevel {
public:
    /// The turn at the start of the current drag; x and z stay 0.
    Vec3 basicRotation{0, 20, 0};
    /// The turn now.
    Vec3 cpBasicRotation;
    Ref<Node> dolphin;
    /// Settling or settled: input is ignored.
    bool willWin = false;
    /// The pointer at the press, in screen units.
    Vec2 startPos;
    /// The vibration for this pass through the right turn has been given.
    bool isVir = false;

    /// Settles the sculpture on the turn and plays the dolphin's leap, then wins.
    Routine WinCoroutine(Vec3 target);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Turn();
};

/// A piece of the sculpture; it turns against the sculpture, so that all stand square at the right turn.
class DolphinPieceMono : public Controller {
public:
    Vec3 basicRotation{90, 270, 0};
    Ref<DolphinPage> page;

protected:
    void OnUpdate() override;
};

} // namespace game
