#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "framework/Framework.h"
#include "toolkit/sweep/DragTriggerComponent.h"

namespace game {

/// A mosaic of a lighthouse set in a wall; part of its lower right has been laid wrong. A tap on a tile, or a finger
/// swept across tiles, moves each on to its next colour; the mosaic is done when every tile shows its own.
class UIMosaicPage : public UILevel, public SweepField {
public:
    /// "mosaicNode", whose children are the tiles.
    Ref<Node> parentNode;
    void CheckWin() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// A tile, named after the colour it should show. Only those in rows 9 to 26 and columns 5 to 9 can change; they go
/// round blue, yellow, black.
class MosaicController : public DragTriggerComponent {
public:
    std::array<SpritePtr, 3> sprites;
    bool canClick = true;

protected:
    void OnCreate() override;
    void OnStart() override;
    void TriggerFunc() override;
};

} // namespace game
