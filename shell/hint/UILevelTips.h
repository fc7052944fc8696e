#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

/// The hint card. A tap docks it in the lower right corner, and another brings it back.
class UILevelTips : public Controller, public ClickHandler {
public:
    /// "name" is a still picture; "name_3" is the loop of name_01, name_02 and name_03.
    void SetTipImage(const std::string& tipsSpriteName);
    void SetFadeOrShowBg(bool show);

    void OnPointerClick(const PointerEvent& event) override;
    /// In the middle of the screen, or on its way there or back: it lies over the level.
    bool IsOverLevel() const { return isShow || isAnim; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Ignores taps until it has arrived.
    Tween Fly(Vec2 to, float scale, float angle, float seconds);
    void ShowFrame(const SpritePtr& frame);
    Routine PlayFrames();

    std::vector<SpritePtr> frames;
    bool isAnim = true;
    bool isShow = true;
};

} // namespace game
