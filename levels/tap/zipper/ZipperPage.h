#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "framework/Framework.h"

namespace game {

/// A tent's door at a campsite, seen through a camera of its own: pull the zip's slider down to the bottom and the two
/// halves of the door spread open.
class ZipperPage : public GameLevel {
public:
    bool isReady = false;

private:
    void OnCreate() override;
};

/// The zip's slider: it follows the finger up and down, springs back when let go, and wins at the bottom.
class ZipperController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
    void OnCreate() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact2D& contact) override;
    Vec3 PointerWorld(const PointerEvent& event) const;

    float originalY = 0;
    Ref<ZipperPage> page;
    Ref<Camera> currentCam;
    Vec3 posDelta;
    bool isDown = false;
    bool isWin = false;
};

/// One half of the door: a grid mesh, rebuilt every frame, whose rows bend outward the farther the slider has come
/// down, with a tooth of the zip at each row of its inner edge.
class ClothesController : public Controller {
public:
    int xSize = 8;
    int ySize = 20;
    bool isLeft = false;
    Ref<Node> zipperPart;
    Ref<Node> zipper;
    Color color;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void CreateShape();
    void UpdateMesh();
    /// Where the tooth of a row belongs, in the world.
    Vec3 ToothPlace(int row) const;
    int InnerVertex(int row) const { return row * (xSize + 1) + (isLeft ? xSize : 0); }

    Ref<MeshView> mf;
    std::vector<Vec3> vertices;
    std::vector<Vec3> verticesCopy;
    std::vector<std::uint32_t> triangles;
    std::vector<Ref<Node>> zipperParts;
};

} // namespace game
