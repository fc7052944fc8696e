#pragma once

#include "toolkit/peel/AreaSticker.h"

namespace game {

/// Fruit stickers to be peeled off their sheet and stuck on a slice of bread, none touching another.
class BreadStickPage : public UILevel {
public:
    /// Lowered by each press on a sticker, which then lies at this depth, in front of the others.
    int ZDepth = -3;

    /// Wins once every sticker lies on the bread, clear of the others.
    void CheckWin();
    /// The bread jolts as a sticker is torn off it.
    void ShakeLuggage();

protected:
    void OnCreate() override { bread = node->Find("Bread"); }

private:
    Ref<Node> bread;
};

/// One sticker. Once it has lain on the bread it stays there, and a sticker that touches another turns red.
class BreadStickerController : public AreaSticker {
protected:
    void OnCreate() override;
    const Level& Page() const override { return *page; }
    int NextDepth() override { return --page->ZDepth; }
    void ShakeArea() override { page->ShakeLuggage(); }
    void OnDrop() override;

private:
    Ref<BreadStickPage> page;
};

} // namespace game
