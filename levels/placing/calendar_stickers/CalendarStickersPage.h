#pragma once

#include "toolkit/peel/SpotSticker.h"

namespace game {

/// A calendar with five days missing: each number sticker is peeled off its sheet and stuck on the day of its number.
class CalendarStickersPage : public UILevel {
public:
    /// Given to the sticker pressed next as its depth, and lowered, so that it lies in front of the others.
    int ZDepth = -11;

    /// Wins once every sticker is on its day.
    void CheckWin();
};

/// A number sticker, which belongs on the day of exactly its name.
class CalendarNumsController : public SpotSticker {
protected:
    void OnCreate() override;
    void OnPeelStart() override { Audio().PlayEFF("rilisikaishi"); }
    const Level& Page() const override { return *page; }
    int NextDepth() override { return page->ZDepth--; }
    bool Fits(const std::string& spotName) const override { return spotName == node->name; }
    void OnFreed() override;
    void OnDrop() override { Audio().PlayEFF("rilitiezhifangxia"); }
    void OnPlaced() override { page->CheckWin(); }

private:
    Ref<CalendarStickersPage> page;
};

} // namespace game
