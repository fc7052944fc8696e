#pragma once

#include "engine/input/Handlers.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"

namespace game {

/// A window plastered with little advertisements. A sticker pressed comes to the front and lifts a corner; pulled far
/// enough it comes off and follows the finger, and let go it tumbles away. The window clean, it shines.
class UIAdvertisePage : public UILevel, public DragHandler {
public:
    Ref<Skeleton> spine_ad;
    Ref<Node> stickerNode;
    /// The last order given to a grabbed sticker.
    int order = 160;
    /// The grabbed sticker has come off.
    bool isDrop = false;
    /// The finger at the grab, in pixels.
    Vec2 beginPos;
    Ref<Node> target;
    /// The stickers that show their lifted corner.
    std::vector<Ref<Node>> advs;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void PlayAnimation(Ref<Node> tar);
    void DropDown(Ref<Node> tar);
    void CheckWin();

protected:
    void OnCreate() override;

private:
    void Grab(Ref<Node> sticker, Vec2 at);
    void Settle(Ref<Node> sticker);
};

} // namespace game
