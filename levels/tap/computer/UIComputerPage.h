#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class Button;
class Skeleton;
} // namespace engine

namespace game {

/// An old computer on a home desk. Of its desktop's icons only the bin opens a window; there the player ticks the
/// files and empties the bin. A clear takes only the ticked files; one with every file ticked empties the bin for good.
class UIComputerPage : public UILevel, public ClickHandler {
public:
    Ref<Node> computer;
    Ref<Node> ashbinWindow;
    Ref<Button> app_Ashbin;
    Ref<Button> btn_clear;
    Ref<Button> btn_close;
    Ref<Skeleton> spine_ashbin;

    void OnBtnAppClick(Ref<Button> btn);
    void OnBtnFileClick(Ref<Button> btn);
    void OnBtnClearClick();
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnBtnCloseClick();
    /// After the bin's animation: the list comes back, or the emptied bin closes and wins.
    void OnCleared(bool isAllTicked);
};

} // namespace game
