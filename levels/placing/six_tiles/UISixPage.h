#pragma once

#include "toolkit/rotators/STurnAroundComponent.h"

namespace game {

/// Six painted tiles of a koi pond, set in a bathroom wall and knocked askew. Each is turned with a finger about its
/// middle; let go near upright it settles straight. The picture is whole when every tile has settled.
class UISixPage : public UILevel {
public:
    /// The child "Area", whose children are the tiles.
    Ref<Node> area;

    /// Wins once every tile has been let go upright.
    void CheckWin();

protected:
    void OnCreate() override;
};

/// A tile, turned about its middle by the finger.
class SixController : public STurnAroundComponent {
public:
    Ref<UISixPage> page;
    /// The tile was last let go near enough upright, and stood straight.
    bool isOK = false;

    void Describe(Fields& fields) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
};

} // namespace game
