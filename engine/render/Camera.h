#pragma once

#include "engine/core/Color.h"
#include "engine/render/View.h"
#include "engine/scene/Node.h"

namespace engine {

/// An eye, looking along its node's z axis. The oldest live camera is the main one and shows the canvases; the
/// newest shows the world, so a page that brings its own camera takes the world over while it lasts.
class Camera : public Component {
public:
    /// Adds a node with a camera where the main camera belongs.
    static Ref<Camera> CreateMain(Ref<Node> parent);
    /// These are empty while there is no camera.
    static Ref<Camera> Main();
    static Ref<Camera> World();
    /// The camera that shows a node.
    static Ref<Camera> Of(Ref<Node> node);
    /// The default view when the handle is empty.
    static View ViewOf(Ref<Camera> camera) { return camera ? camera->GetView() : View(); }
    /// Raised when a camera comes, goes or changes its size.
    static Signal<>& Changed();

    View GetView() const { return {node->Position(), node->Rotation(), size, fieldOfView}; }
    /// Half the height that it shows, when orthographic.
    float Size() const { return size; }
    void SetSize(float halfHeight);

    /// The point of the plane z = 0 that is seen there.
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec3 ScreenToWorld(Vec2 point, float distance) const { return GetView().ScreenToWorld(point, distance); }
    Vec2 WorldToScreen(Vec3 point) const { return GetView().WorldToScreen(point); }
    Vec2 WorldToScreen(Vec2 point) const { return WorldToScreen(Vec3(point, 0)); }
    Ray ScreenRay(Vec2 point) const { return GetView().ScreenRay(point); }

    void Describe(Fields& fields) override;

    /// The vertical angle in degrees; 0 makes it orthographic.
    float fieldOfView = 0;
    Color background = Color::Rgb(0xFFF8EC);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float size = View::defaultSize;
};

/// The point of a node's own x-y plane that is seen at a screen point; its pivot when it is scaled to nothing.
Vec2 ScreenToLocal(Ref<Node> node, Vec2 point);

} // namespace engine
