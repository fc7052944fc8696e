#pragma once

#include "toolkit/chips/PuzzleChipComponent.h"

namespace engine {
class Skeleton;
}

namespace game {

/// The loose keys go back into an old desk calculator. On the third key pressed home the "=" key springs out again.
class UICalculatorPage : public puzzlebase {
public:
    void CheckWin() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override {}

    void SpringOut();
    void SetChipCollidersEnabled(bool enabled);

    Ref<Node> hello;
    Ref<Skeleton> spine_e;
    Ref<PuzzleChipComponent> key_e;
    /// How many keys have been dropped into a slot.
    int Count = 0;
};

/// A calculator key, kept below the calculator's top edge.
class Key_CalculaterController : public PuzzleChipComponent {
    void OnCreate() override;
};

} // namespace game
