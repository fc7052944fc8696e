#pragma once

#include "toolkit/peel/AreaSticker.h"

namespace game {

/// Travel stickers to be peeled off their sheet and stuck on a suitcase, none touching another.
class LuggageStickerPage : public UILevel {
public:
    /// Lowered by each press on a sticker, which then lies at this depth, in front of the others.
    int ZDepth = -10;

    /// Wins once every sticker lies on the suitcase, clear of the others.
    void CheckWin();
    /// The suitcase jolts as a sticker is torn off it.
    void ShakeLuggage();

protected:
    void OnCreate() override { luggage = node->Find("Luggage"); }

private:
    Ref<Node> luggage;
};

/// One sticker. Once it has lain on the suitcase it stays there, and a sticker that touches another turns red.
class LuggageStickerController : public AreaSticker {
protected:
    void OnCreate() override;
    const Level& Page() const override { return *page; }
    int NextDepth() override { return --page->ZDepth; }
    /// Off the suitcase it keeps to the front.
    void OnMovedOffArea() override { rt->SetZ(static_cast<float>(page->ZDepth), Space::Anchored); }
    void ShakeArea() override { page->ShakeLuggage(); }
    void OnDrop() override;

private:
    Ref<LuggageStickerPage> page;
};

} // namespace game
