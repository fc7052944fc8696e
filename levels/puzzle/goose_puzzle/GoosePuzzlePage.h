#pragma once

#include "toolkit/puzzle/NamedPlacePiece.h"

namespace game {

/// A painted wooden goose is fitted back into its tray.
class GoosePuzzlePage : public NamedPlacePage {};

/// One wooden piece. It can be lifted out again, even from its own place.
class GoosePuzzleController : public NamedPlacePiece {
public:
    GoosePuzzleController();

private:
    void OnLift() override;
    void OnSeat() override;
};

} // namespace game
