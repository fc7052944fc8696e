/*
 * Fits a canvas to the main camera: Fit() derives the node's size, scale and position from the
 * screen and the camera's view. It runs again on each late update and whenever a camera changes,
 * and writes only what differs.
 */
#include "engine/render/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(Canvas);

float Canvas::ScaleFactor() const
{
    const Vec2 factors = Screen::size / referenceSize;
    // Blends the two factors by their powers, not their sum: 0.5 and 0.8 with a match of 0.5 give
    // the square root of 0.4, about 0.63.
    return std::pow(factors.x, 1 - match) * std::pow(factors.y, match);
}

void Canvas::SetMatch(float widthOrHeight)
{
    match = Clamp01(widthOrHeight);
    Fit();
}

void Canvas::Describe(Fields& fields)
{
    Sorting::Describe(fields);
    fields("referenceSize", referenceSize);
    fields("match", match);
}

void Canvas::Modify(DrawScope& scope) const
{
    Sorting::Modify(scope);
    scope.onCanvas = true;
}

void Canvas::OnCreate()
{
    Camera::Changed().Add(this, [this] { Fit(); });
    Fit();
}

void Canvas::Fit()
{
    const View view = Camera::ViewOf(Camera::Main());
    const Vec2 size = Screen::size / ScaleFactor();
    // The height seen at z = 0 over the canvas height: a half height of 5 and 2560 units give 10 /
    // 2560.
    const Vec3 scale(2 * view.HalfHeightAt(-view.position.z) / size.y);
    const Vec3 centre(Vec2(view.position), 0);
    // A needless write would make every node below work out its place again.
    if (node->Size() != size)
        node->SetSize(size);
    if (node->Scale() != scale)
        node->SetScale(scale);
    if (node->Position() != centre)
        node->SetPosition(centre);
}

float CanvasUnitAt(Ref<Node> node)
{
    return node->GetAbove<Canvas>() ? 1 : 1 / canvasUnitsPerWorldUnit;
}

} // namespace engine
