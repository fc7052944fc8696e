#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// A farm picture in a barn, cut into tiles that hang mirrored; each tap flips a tile, and the level is won when every
/// tile is the right way round.
class FarmPuzzlePage : public UILevel {
    void OnCreate() override;
    void OnUpdate() override;
};

/// One tile. Its taps flip it upside down and then sideways, in turn.
class FarmPuzzlePieceController : public Controller, public PressHandler {
public:
    bool isOk = false;
    Ref<Node> shadow;
    Ref<FarmPuzzlePage> page;
    bool isAnim = false;
    bool isFlip = false;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace game
