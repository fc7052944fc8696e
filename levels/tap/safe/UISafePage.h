#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"
#include "toolkit/rotators/STurnAroundComponent.h"

namespace engine {
class Skeleton;
} // namespace engine

namespace game {

/// A wall safe in a study. The combination is on a note tucked behind the picture above it, which slides down when
/// pulled; the dial takes it one number per release, and then the lever opens the door on the diamond.
class UISafePage : public UILevel, public DragHandler {
public:
    /// The combination dial: ten numbers 36 degrees apart, read under the mark.
    class Safe_PasswordController : public STurnAroundComponent {
    public:
        Ref<UISafePage> page;
        /// Numbers of the combination entered so far.
        int Count = 0;
        /// The number under the mark now.
        int lastnum = 0;

        void OnDrag(const PointerEvent& event) override;
        void OnEndDrag(const PointerEvent& event) override;

    private:
        void OnCreate() override;
        void Colour(int number, Color color);
    };

    Ref<Skeleton> spine_door;
    Ref<Node> password;
    Ref<Node> spine_diamond;
    Ref<Node> tipsRect;
    Ref<Node> handleRect;
    Ref<Node> handleshadow;
    /// The combination is in: the lever may turn.
    bool WillWin = false;
    /// The lever has turned and the door is opening.
    bool waitWin = false;
    Vec2 originTipsPos;
    Vec2 lastPos;
    bool isTips = false;
    bool allowDrag = false;

    void CheckWin() { WillWin = true; }

private:
    void OnCreate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    Routine OpenDoor();
};

} // namespace game
