#pragma once

#include "framework/Framework.h"
#include "toolkit/rotators/SwingSnap.h"

namespace game {

/// A head of cabbage on a board, its leaves standing around the heart. Each leaf is swung around its base until it
/// snaps off; once every leaf is off, the level is won.
class CabbagePage : public UILevel {
public:
    /// Wins once no leaf among the page's children is left on.
    void CheckWin();
};

/// A cabbage leaf: it resists from 40 to 44 degrees of bend.
class CabbageController : public SwingSnap {
protected:
    float DrawFallAngle() const override;
    std::pair<int, int> DropImpulse() const override { return {-10, -15}; }
    void OnSnapped() override;
};

} // namespace game
