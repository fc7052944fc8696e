/*
 * Cameras are kept in a list that belongs to the current scene: enabling one appends it and
 * disabling one erases it, so the list stays in the order of enabling. The first entry is the main
 * camera and the last shows the world. Both steps, and a new size, raise the signal that canvases
 * use to refit.
 */
#include "engine/render/Camera.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Cameras : SceneModule {
    static Cameras& Current() { return Scene::Current().Module<Cameras>(); }

    std::vector<Ref<Camera>> live;
    Signal<> changed;
};

} // namespace

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::CreateMain(Ref<Node> parent)
{
    const Ref<Node> node = parent->AddChild("MainCamera");
    node->SetZ(View::defaultZ);
    return node->Add<Camera>();
}

Ref<Camera> Camera::Main()
{
    const auto& live = Cameras::Current().live;
    return live.empty() ? nullptr : live.front();
}

Ref<Camera> Camera::World()
{
    const auto& live = Cameras::Current().live;
    return live.empty() ? nullptr : live.back();
}

Ref<Camera> Camera::Of(Ref<Node> node)
{
    // With a single camera the two are the same, which spares the search for a canvas.
    return Main() == World() || node->GetAbove<Canvas>() ? Main() : World();
}

Signal<>& Camera::Changed()
{
    return Cameras::Current().changed;
}

void Camera::SetSize(float halfHeight)
{
    // Zero, negative and NaN heights are ignored, and an unchanged one raises nothing.
    if (halfHeight > 0 && halfHeight != size) {
        size = halfHeight;
        Changed()();
    }
}

Vec2 Camera::ScreenToWorld(Vec2 point) const
{
    return GetView().ScreenToPlane(point, Mat4(1)).value_or(Vec2());
}

void Camera::Describe(Fields& fields)
{
    fields("size", size);
    fields("fieldOfView", fieldOfView);
    fields("background", background);
}

void Camera::OnEnable()
{
    Cameras::Current().live.push_back(this);
    Changed()();
}

void Camera::OnDisable()
{
    // Erased before the signal, so that listeners who ask for Main() already get the next oldest.
    std::erase(Cameras::Current().live, Ref(this));
    Changed()();
}

Vec2 ScreenToLocal(Ref<Node> node, Vec2 point)
{
    return Camera::ViewOf(Camera::Of(node)).ScreenToPlane(point, node->WorldMatrix()).value_or(Vec2());
}

} // namespace engine
