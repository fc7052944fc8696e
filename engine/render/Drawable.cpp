/*
 * Supplies what drawables share: colour tweens, the view test and the described fields.
 */
#include "engine/render/Drawable.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace engine {

Tween Drawable::ColorTo(Color to, float seconds)
{
    return TweenValue(
        this, [this] { return color; }, [this](Color value) { color = value; }, to, seconds);
}

Tween Drawable::FadeTo(float alpha, float seconds)
{
    // ColorTo writes alpha too, so both tweens running at once would compete for it.
    return TweenValue(
        this, [this] { return color.a; }, [this](float value) { color.a = value; }, alpha, seconds);
}

bool Drawable::IsOnScreen() const
{
    const View view = Camera::ViewOf(Camera::Of(node));
    // Goes from the node's space through the world and the eye to clip space. No bounds count as
    // off screen.
    const auto bounds = ScreenBounds(LocalBounds(), view.Projection() * view.ToEye() * node->WorldMatrix());
    return IsLive() && bounds && bounds->Overlaps({{}, Screen::size});
}

void Drawable::Describe(Fields& fields)
{
    fields("color", color);
    fields("material", material);
}

} // namespace engine
