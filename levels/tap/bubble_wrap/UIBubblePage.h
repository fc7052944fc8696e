#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "framework/Framework.h"
#include "toolkit/sweep/DragTriggerComponent.h"

namespace game {

class BubbleController;

/// A sheet of bubble wrap from a parcel, laid out on a cutting mat. A tap pops a bubble, and a finger held down and
/// swept across the sheet pops every bubble it passes; the level is won when 72 have popped.
class UIBubblePage : public UILevel, public SweepField {
public:
    /// "parent", which holds the bubbles.
    Ref<Node> ParentNode;
    int BubbleCount = 72;
    /// The bubbles popped so far.
    std::vector<Ref<BubbleController>> bubbleList;
    /// The flattened bubble, shared by them all.
    SpritePtr bombBubble;

    void Check(const Ref<BubbleController>& bubble);
    void CheckWin() override {}

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// One bubble, which pops once.
class BubbleController : public DragTriggerComponent {
public:
    bool isBomb = false;

    void Bomb();
    void TriggerFunc() override { Bomb(); }
};

} // namespace game
