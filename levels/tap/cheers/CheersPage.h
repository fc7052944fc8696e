#pragma once

#include "engine/input/Handlers.h"
#include "engine/skeleton/Animator.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"

namespace game {

/// Two friends raise their glasses at a garden party: drag each drink up or down until the two glasses hold the same,
/// and they clink. The right one must be more than half full.
class CheersPage : public UILevel {
    /// One drink, dragged up and down; it counts at the height where it was last let go.
    class AlcoholMono : public Controller, public ColliderPointerHandler {
    public:
        float height = 0;

    private:
        void OnCreate() override;
        void OnUpdate() override;
        void OnColliderPress(const PointerEvent& event) override;
        void OnColliderDrag(const PointerEvent& event) override;
        void OnColliderRelease(const PointerEvent& event) override;
        bool IsStopped() const;

        Ref<CheersPage> page;
        Ref<Node> alcoholTop;
        Vec2 startPos;
        float startY = 0;
        Vec2 basicSize;
    };

    void OnCreate() override;
    void OnUpdate() override;
    /// The clink, and the win a little later.
    Routine DelayCoroutine();
    void PlayToast(Ref<Skeleton> foam);

    bool willWin = false;
    Ref<Animator> anim;
    Ref<Skeleton> rightSg;
    Ref<Skeleton> leftSg;
    Ref<AlcoholMono> rightAlcohol;
    Ref<AlcoholMono> leftAlcohol;
};

} // namespace game
