#pragma once

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

/// A piece that may be one of a group of like pieces, which fit each other's slots in free mode. The names of a group's
/// pieces and slots begin with the same word, and such a piece takes no notice of anything else that it touches.
class GroupPieceController : public NormalPuzzlePieceControllerTemplate {
protected:
    explicit GroupPieceController(std::vector<std::string_view> groupWords) : groupWords(std::move(groupWords)) {}

    /// For `OnUp`: a piece of a group that was let go over a slot is in place at once. Says whether it is.
    bool AcceptGroupSlot();

    void OnTriggerBegin(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
    void OnTriggerStay(const Contact2D& other) override;

private:
    /// Empty for a piece of no group.
    std::string_view GroupWord() const;
    bool Notices(const Contact2D& other) const { return other.node->name.starts_with(GroupWord()); }

    std::vector<std::string_view> groupWords;
};

} // namespace game
