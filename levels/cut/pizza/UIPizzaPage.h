#pragma once

#include <array>

#include "toolkit/rotators/LookAtComponent.h"

namespace engine {
class Skeleton;
}

namespace game {

class Knife_PizzaController;

/// A pizza on a board, cut three times through its middle with a knife that must be turned straight first; then six
/// hands take the slices. A crooked cut sends the board away and brings a fresh pizza.
class UIPizzaPage : public UILevel {
public:
    Ref<Node> righthand, Area, pizza;
    Ref<Node> l1, l2, l3, r1, r2, r3;
    Ref<Node> left1, left2, left3, right1, right2, right3;
    Ref<Node> cutpoint1, cutpoint2, cutpoint3;
    Ref<Knife_PizzaController> knife;
    std::array<Vec3, 12> startPositons{};
    bool isbad = false;
    /// From a restart until the board has slid back in; the knife takes no input meanwhile.
    bool isBoardAway = false;
    std::array<Ref<Node>, 6> chips;
    std::array<Vec3, 6> wordPosition{};

    void FirstCut();
    void SecondCut();
    void ThirdCut();
    void BadCut() { isbad = true; }
    void Restart();
    void Reset();
    void CheckWin();
    /// Starts the take-away as a clean third cut does.
    void TakePizza();
    void PlayAnim(int index, Ref<Node> hand);

private:
    void OnCreate() override;
    std::array<Ref<Node>, 12> Parts() const;
    void Part(Ref<Node> first, std::array<Ref<Node>, 3> firstSlices, Ref<Node> second,
              std::array<Ref<Node>, 3> secondSlices, float firstTurn, Vec2 slide);
    Routine PlayTakePizzaAnimation();

    /// Where the board lies at rest, and comes back to.
    Vec2 boardStart;
};

/// The knife: it points at the finger, snaps straight near its line, and cuts when let go.
class Knife_PizzaController : public LookAtComponent {
public:
    Ref<UIPizzaPage> page;
    Ref<Skeleton> spine_knife;
    Ref<Node> cutpoint1, cutpoint2, cutpoint3;
    int cutCount = 0;
    bool cutting = false;
    /// The knife took the drag at its start; a drag begun while it takes no input is ignored to its end.
    bool isHeld = false;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void SetParent(int count);
    void Restart() { cutCount = 0; }

private:
    void OnCreate() override;
    void OnStart() override;
    bool TakesInput() const;
    float Angle() const;
    void MarkCrookedCut();
};

} // namespace game
