#pragma once

#include <string>

#include "engine/input/Handlers.h"
#include "engine/render/Sprite.h"
#include "framework/Framework.h"

namespace engine {
class Image;
}

namespace game {

/// A page whose field of triggers a held finger sweeps: it follows the mouse button and the first finger each frame,
/// and hears of every trigger that changed.
class SweepField {
public:
    virtual ~SweepField() = default;

    /// The mouse button or the first finger went down and has not been lifted since.
    bool IsDown = false;

    /// Once a frame, from the page's own update. Input reaches the triggers before this runs, so the press that sets
    /// the flag has been heard as a press already and never also as a finger held coming in.
    void FollowFinger();
    /// After each change of a trigger.
    virtual void CheckWin() = 0;
};

/// Something in the field that changes when it is pressed, or when a held finger comes onto it. A plain trigger
/// changes once: it shows `tirggerSprite`, plays `tirggerSound` and, when `IsShake`, shakes the page.
class DragTriggerComponent : public Controller, public PressHandler, public HoverHandler {
public:
    SpritePtr tirggerSprite;
    std::string tirggerSound;
    bool IsShake = false;
    /// Done.
    bool isTrigger = false;
    /// The field above, found before the first frame when the template names none.
    Ref<SweepField> page;
    /// Its own picture.
    Ref<Image> image;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

    /// What a press or a held finger's coming does; nothing while the level is paused.
    virtual void TriggerFunc();

protected:
    void OnStart() override;
    /// The page's node, to shake.
    Ref<Node> PageNode() const;
};

} // namespace game
