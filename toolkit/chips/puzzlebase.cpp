/*
 * Collects the chips of a page once, at its start, and wins when all are in place.
 */
#include "toolkit/chips/puzzlebase.h"

#include "toolkit/chips/PuzzleChipComponent.h"

namespace game {

void puzzlebase::Describe(Fields& fields)
{
    fields("chipNode", chipNode);
}

void puzzlebase::OnStart()
{
    if (!chipNode)
        chipNode = node->Find("chipNode");
    ctrls.clear();
    // A chip that is inactive now is not needed for the win, even if it appears later.
    for (const auto& chip : node->GetInSubtree<PuzzleChipComponent>())
        if (chip->node->IsActiveInTree())
            ctrls.push_back(chip);
}

void puzzlebase::OnUpdate()
{
    if (!IsWin && AreAllChipsOk())
        Win();
}

void puzzlebase::CheckWin()
{
    if (AreAllChipsOk())
        Win();
}

bool puzzlebase::AreAllChipsOk() const
{
    return std::ranges::all_of(ctrls, [](const auto& chip) { return chip->isOk; });
}

} // namespace game
