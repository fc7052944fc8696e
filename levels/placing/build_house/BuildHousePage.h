#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace engine {
class Image;
}

namespace game {

/// A house of fridge magnets: the outline of one part shows at a time, and the magnet that fits it, set down upright
/// on it, stays there and brings up the next.
class BuildHousePage : public UILevel {
public:
    /// The outline shown last.
    int currentIndex = -1;

    /// Shows the next outline, or wins when the house is done.
    void ShowNext();

protected:
    void OnCreate() override { triggers = node->Find("triggers"); }
    void OnStart() override { ShowNext(); }

private:
    Routine ShowVirtualCoroutine(Ref<Image> img);

    Ref<Node> triggers;
};

/// One magnet. Loose, it turns slowly; held, it turns upright; resting upright on its outline, it settles there.
class BuildHousePieceController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    /// Settled on its outline.
    bool isOk = false;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact2D& contact) override { OnTriggerStay(contact); }
    void OnTriggerStay(const Contact2D& contact) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool Fits(const std::string& outline) const;
    Vec2 PointerWorld(const PointerEvent& event) const;

    /// The way it turns while loose.
    float sign = 1;
    Ref<BuildHousePage> page;
    bool isDown = false;
    /// Its position less the finger's, at the press.
    Vec3 posDelta;
};

} // namespace game
