#pragma once

#include "engine/physics2d/Contact2D.h"
#include "toolkit/drag/DragComponent.h"

namespace game {

/// A curling stone on a long sheet of ice, a broom in front of it. Each sweep of the broom across the lane carries the
/// sheet on by one length while the stone spins, as if the stone glided; when the broom reaches the house, the house is
/// brought under the stone and the level is won.
class UICurlingPage : public DragCheckComponent {
public:
    /// The ice sheet that scrolls.
    Ref<Node> background;
    Ref<Node> curling;
    Ref<Node> endPoint;
    /// Anchored units the sheet scrolls for a sweep.
    float distance = 800;
    /// Degrees the stone turns in each physics step while the sheet scrolls.
    float speed = 10;
    bool running = false;
    bool WillWin = false;

    void Describe(Fields& fields) override;
    void SetEnterTrigger(Ref<Node> other);
    void SetExitTrigger(Ref<Node> other);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    /// The sheet's anchored y at which the house lies under the stone.
    float FinalY() const;
    void ScrollToEnd();
};

/// The broom's trigger, which hands its contacts to the page.
class SwabController : public Controller, public ContactHandler2D {
public:
    Ref<UICurlingPage> page;

    void OnTriggerBegin(const Contact2D& contact) override;
    void OnTriggerEnd(const Contact2D& contact) override;

private:
    void OnCreate() override;
};

} // namespace game
