#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class Skeleton;
}

namespace game {

/// An old set in a living room shows only snow. A finger anywhere on the screen swings its antenna towards it; at the
/// right angle the picture comes through, and let go there, the set stays tuned and the show goes on.
class UITelevisionPage : public UILevel, public DragHandler {
public:
    Ref<Skeleton> spine_tv;
    /// The antenna's angle that brings the picture in.
    int winEuler = 30;
    Ref<Node> target;
    bool willWin = false;
    /// The broadcast plays instead of the hiss.
    bool isShow = false;
    /// Time waited since the antenna was let go at the right angle.
    float time = 0;

    /// Fades the broadcast out.
    Routine StopSound();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override {}
    void Turn(Vec2 touch);
};

} // namespace game
