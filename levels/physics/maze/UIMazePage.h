#pragma once

#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"
#include "toolkit/rotators/TurnAroundComponent.h"

namespace game {

/// A wooden tray maze over a funnel: circle a finger round the tray to turn it, until every bead has rolled out
/// through the gap in its frame and dropped into the cup.
class UIMazePage : public UILevel {
public:
    Ref<Node> ballsNode;

    void CheckWin();

private:
    void OnCreate() override;
    void OnStart() override;
};

/// The tray: it turns through its body, so that its walls push the beads along.
class MazeController : public TurnAroundComponent {
protected:
    void OnCreate() override;
};

/// A bead: it counts once it has dropped into the cup, even if it bounces out again.
class Ball_MazeController : public Controller, public ContactHandler2D {
public:
    Ref<UIMazePage> page;
    bool isDown = false;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnTriggerBegin(const Contact2D& other) override;
    void OnCollisionBegin(const Contact2D& other) override;
    void OnCollisionEnd(const Contact2D& other) override;
};

} // namespace game
