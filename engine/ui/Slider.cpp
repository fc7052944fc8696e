/*
 * Keeps a clamped value in step with a handle and a fill image. A press decides through
 * `grabOffset` whether later drags count; OnDrag turns the pointer into a value, and SetValue
 * shows and announces it. `vertical` also serves as the index of the axis, 0 for x and 1 for y.
 */
#include "engine/ui/Slider.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"

#include <utility>

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields)
{
    Widget::Describe(fields);
    fields("handle", handle);
    fields("fill", fill);
    fields("min", min);
    fields("max", max);
    fields("vertical", vertical);
    fields("jumps", jumps);
    fields("value", value);
}

void Slider::SetValue(float newValue)
{
    newValue = Clamp(newValue, min, max);
    // An unchanged value raises no signal. Show comes first below, so listeners find the handle
    // and fill already updated.
    if (std::exchange(value, newValue) == newValue)
        return;
    Show();
    onValueChanged(value);
}

Tween Slider::ValueTo(float to, float seconds)
{
    return TweenValue(
        this, [this] { return value; }, [this](float step) { SetValue(step); }, to, seconds);
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    grabOffset.reset();
    if (handle && event.pressed && event.pressed->IsWithin(handle)) {
        // Keeps the handle from jumping under the pointer: grabbed at 108 with its pivot at 100,
        // the offset is 8, and a pointer at 158 puts it at 150.
        grabOffset = ScreenToLocal(Track(), event.position)[vertical] - handle->LocalPosition()[vertical];
    } else if (jumps) {
        grabOffset = 0;
        OnDrag(event);
    }
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (!grabOffset || !IsInteractable())
        return;
    const Rect track = Track()->LocalRect();
    const float along = ScreenToLocal(Track(), event.position)[vertical] - *grabOffset;
    // On a track from -100 to 100, 50 is a share of 0.75, or 7.5 between 0 and 10.
    SetValue(Mix(min, max, InverseLerp(track.min[vertical], track.max[vertical], along)));
}

Ref<Node> Slider::Track() const
{
    return handle ? handle->Parent() : node;
}

void Slider::Show()
{
    const float share = InverseLerp(min, max, value);
    if (handle) {
        const Rect track = Track()->LocalRect();
        Vec2 position = handle->LocalPosition();
        position[vertical] = Mix(track.min, track.max, share)[vertical];
        handle->SetLocalPosition(position);
    }
    if (fill && fill->fill != Fill::None) {
        fill->fillAmount = share;
    } else if (fill) {
        // Anchors from 0 to the share, with no extra size, make the image cover that part of its
        // parent, and follow when the parent is resized.
        fill->node->SetAnchors({0, 0}, vertical ? Vec2(1, share) : Vec2(share, 1));
        fill->node->SetExtraSize({});
        fill->node->SetAnchoredPosition({});
    }
}

} // namespace engine
