#include "toolkit/erase/Shaving.h"

#include "framework/ui/UIDepth.h"

namespace game {
namespace {

/// Below the screen, in world units.
constexpr float dropY = -20;
constexpr float dropSeconds = 2;
/// Over everything of the scene while it falls.
constexpr int fallingOrder = 180;

} // namespace

Tween DropOff(Ref<Node> piece)
{
    UIDepth::Of(piece)->SetOrder(SortingLayer::GameUI, fallingOrder);
    return piece->MoveYTo(dropY, dropSeconds).OnComplete(piece, [piece] { piece->Destroy(); });
}

} // namespace game
