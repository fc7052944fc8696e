#pragma once

#include "framework/Framework.h"

namespace game {

/// The page of a piece puzzle. It hands out sorting orders to its pieces and decides when they make the picture.
class NormalPuzzlePageTemplate : public UILevel {
public:
    /// The order, and with collider input the depth, that the next grabbed piece gets.
    int sortID = 11;
    int ZDepth = -11;

    void CheckWin() { LevelCheckWin(); }

protected:
    /// Runs after every settle, and wins when all the pieces that count are in place.
    virtual void LevelCheckWin() = 0;

    using NameFilter = bool (*)(const std::string& name);
    /// The usual rule: wins when every piece among the children of `holder` is in place, or every one that passes the
    /// filter.
    void WinIfPiecesAreOk(Ref<Node> holder, NameFilter counts = nullptr);
};

} // namespace game
