#pragma once

#include "framework/Framework.h"

namespace game {

/// Three background tiles, the children "bg1" to "bg3", that scroll endlessly: down, or towards the left.
template <int Axis>
class TileScroller : public Controller {
public:
    /// Canvas units a physics step.
    float speed = 100;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    Ref<Node> tiles[3];
};

extern template class TileScroller<0>;
extern template class TileScroller<1>;

class ScrollBackground : public TileScroller<1> {};
class ScrollBackground2 : public TileScroller<0> {};

} // namespace game
