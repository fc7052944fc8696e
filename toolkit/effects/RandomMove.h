#pragma once

#include "framework/Framework.h"

namespace game {

/// Moves its rectangle from one random place in reach to another, with a pause before each move, for as long as it
/// lives.
class RandomMove : public Controller {
public:
    RandomMove();

    Signal<> OnBeginMove;
    Signal<> OnComplete;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    /// Draws the next place, time and pause, and sets off. A subclass may move another way.
    virtual void randomMove();

    /// Lowest and highest anchored x and y of a target; the screen by default.
    Vec2 RangeWidth, RangeHeight;
    /// Shortest and longest move, and pause, in seconds.
    Vec2 MoveTime{1, 5};
    Vec2 WaitTime{0.1f, 0.5f};
    Ref<Node> selfRect;
};

} // namespace game
