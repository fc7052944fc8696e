#pragma once

#include "framework/Framework.h"

namespace game {

class PuzzleChipComponent;

/// The page of a chip puzzle: it collects every chip below it and wins once they all sit in their own slots.
class puzzlebase : public UILevel {
public:
    /// Nothing reads it.
    bool IsEndAnimation = false;
    /// Takes every chip that is let go outside a slot.
    Ref<Node> chipNode;
    /// The active chips below the page, in the order of the tree.
    std::vector<Ref<PuzzleChipComponent>> ctrls;

    void Describe(Fields& fields) override;
    void OnStart() override;

    /// For the chips, after each drop into a slot.
    virtual void CheckWin();

protected:
    void OnCreate() override { IsEndAnimation = true; }
    void OnUpdate() override;

    bool AreAllChipsOk() const;
};

} // namespace game
