#pragma once

#include "toolkit/puzzle/NamedPlacePiece.h"

namespace game {

/// A pocket game console is put together from its parts; the frame goes on once the screen is in.
class GameConsolePuzzlePage : public NamedPlacePage {};

/// One plastic part. Once in its own place it stays there.
class GameConsolePuzzlePieceController : public NamedPlacePiece {
public:
    /// A part that must be in before this one fits anywhere.
    Ref<Node> preOkObj;

    GameConsolePuzzlePieceController();
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnLift() override;
    void OnSeat() override;
    bool IsReady() const override { return !preOkObj || IsPlaced(preOkObj); }

    int originDepth = 0;
};

} // namespace game
