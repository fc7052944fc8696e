/*
 * Wins as soon as no counted piece under the holder is out of place, which also holds when none is
 * counted.
 */
#include "toolkit/puzzle/NormalPuzzlePageTemplate.h"

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

void NormalPuzzlePageTemplate::WinIfPiecesAreOk(Ref<Node> holder, NameFilter counts)
{
    for (const auto& piece : holder->GetInChildren<NormalPuzzlePieceControllerTemplate>())
        if (!piece->isOk && (!counts || counts(piece->node->name)))
            return;
    Win();
}

} // namespace game
