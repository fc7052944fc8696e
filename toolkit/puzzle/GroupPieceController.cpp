/*
 * Limits a piece's contacts to nodes whose names begin with its group word, and lets a group piece
 * dropped over a slot count as placed at once.
 */
#include "toolkit/puzzle/GroupPieceController.h"

namespace game {

bool GroupPieceController::AcceptGroupSlot()
{
    if (!isEnterArea || GroupWord().empty())
        return false;
    isOk = true;
    return true;
}

void GroupPieceController::OnTriggerBegin(const Contact2D& other)
{
    if (Notices(other))
        NormalPuzzlePieceControllerTemplate::OnTriggerBegin(other);
}

void GroupPieceController::OnTriggerEnd(const Contact2D& other)
{
    if (Notices(other))
        NormalPuzzlePieceControllerTemplate::OnTriggerEnd(other);
}

void GroupPieceController::OnTriggerStay(const Contact2D& other)
{
    if (Notices(other))
        NormalPuzzlePieceControllerTemplate::OnTriggerStay(other);
}

std::string_view GroupPieceController::GroupWord() const
{
    for (const std::string_view word : groupWords)
        if (node->name.starts_with(word))
            return word;
    // Every name begins with the empty word, so a piece of no group notices all contacts.
    return {};
}

} // namespace game
