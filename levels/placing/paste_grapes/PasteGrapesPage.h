#pragma once

#include "toolkit/peel/SpotSticker.h"

namespace game {

/// A bunch of grapes printed in a sticker book, with grapes missing: the grape stickers are peeled off their sheet and
/// stuck on the gaps, one to a gap.
class PasteGrapesPage : public UILevel {
public:
    /// Given to the sticker pressed next as its depth, and lowered, so that it lies in front of the others.
    int zDepth = -10;

    /// Wins once every sticker is on a gap of its own.
    void CheckWin();
};

/// A grape sticker, which belongs on every spot whose name its own name begins with.
class PasteGrapesController : public SpotSticker {
protected:
    void OnCreate() override;
    void OnPeelStart() override { Audio().PlayEFF("tiezhikaishi"); }
    const Level& Page() const override { return *page; }
    int NextDepth() override { return page->zDepth--; }
    bool Fits(const std::string& spotName) const override { return node->name.starts_with(spotName); }
    void OnFreed() override;
    void OnDrop() override { Audio().PlayEFF("tiezhifangxia"); }
    void OnPlaced() override;

private:
    Ref<PasteGrapesPage> page;
};

} // namespace game
