#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Callback.h"
#include "engine/ui/Widget.h"

namespace engine {

class Image;

/// A number chosen by sliding a handle along a track, which is the rectangle of the handle's parent.
/// Not interactable and without a handle, it is a progress bar.
class Slider : public Widget, public PressHandler, public DragHandler {
public:
    Ref<Node> handle;
    /// A filled image gets the share as its amount; any other is stretched over that share of its parent.
    Ref<Image> fill;
    float min = 0;
    float max = 1;
    /// From the bottom up instead of from left to right.
    bool vertical = false;
    /// Whether a press beside the handle brings the handle there.
    bool jumps = true;
    Signal<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    Tween ValueTo(float to, float seconds);

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnAssemble() override { Show(); }

private:
    Ref<Node> Track() const;
    void Show();

    float value = 0;
    /// From the handle's pivot to where it was grabbed, along the track; empty when this press moves nothing.
    std::optional<float> grabOffset;
};

} // namespace engine
