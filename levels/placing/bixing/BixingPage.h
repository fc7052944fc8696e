#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// Two hands are moved until the thumb and the forefinger of each touch the marks named like them, and make a heart
/// together. The hands are judged whenever one is let go.
class BixingPage : public GameLevel {
public:
    /// Wins once every hand, every child but the first, has both its fingers on their marks.
    void CheckWin();
};

/// One hand. Its first two children are the fingertips that have to reach their marks.
class BixingHandController : public Controller, public ColliderPointerHandler {
public:
    /// A fingertip, which is on its mark while it touches a trigger area of exactly its own name.
    class FingerMono : public Component, public ContactHandler2D {
    public:
        bool IsEnter = false;

    private:
        void OnTriggerBegin(const Contact2D& other) override { Touch(other, true); }
        void OnTriggerStay(const Contact2D& other) override { Touch(other, true); }
        void OnTriggerEnd(const Contact2D& other) override { Touch(other, false); }
        void Touch(const Contact2D& other, bool touching)
        {
            if (other.node->name == node->name)
                IsEnter = touching;
        }
    };

    /// Both fingers touch their marks.
    bool IsOk = false;
    /// The corners, in the world, of the box that the hand's position stays in.
    Vec2 leftUp;
    Vec2 rightDown;

    void Describe(Fields& fields) override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool IsLocked() const { return page->IsWin || IsGameLevelPaused(); }

    Ref<FingerMono> finger1;
    Ref<FingerMono> finger2;
    Ref<BixingPage> page;
    Vec3 posDelta;
    /// Let go during a pause: the hands are judged once the level runs again.
    bool checkAfterPause = false;
};

} // namespace game
