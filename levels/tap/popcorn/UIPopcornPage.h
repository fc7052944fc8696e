#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/Framework.h"
#include "toolkit/sweep/DragTriggerComponent.h"

namespace engine {
class Image;
}

namespace game {

/// A popcorn cart at a night fair. Kernels sizzle on the griddle in its glass cabinet; a tap, or a finger held down
/// and swept across them, pops each into a puff that tumbles into the heap below. 21 popped kernels win.
class UIPopcornPage : public UILevel, public SweepField {
public:
    Ref<Node> box;
    /// "itemArea" in the box, whose children are the kernels.
    Ref<Node> itemArea;
    int count = 21;
    /// The names of the popped kernels.
    std::vector<std::string> popcornList;

    void Check(const Ref<class PopcornController>& kernel);
    void CheckWin() override {}

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// A kernel in one of five looks, which pops once.
class PopcornController : public DragTriggerComponent {
public:
    static constexpr int looks = 5;
    std::array<SpritePtr, looks> items, shadows, openItems, openShadows;
    Ref<UIPopcornPage> popcornPage;
    Ref<Image> popcornIcon;
    Ref<Image> shadowIcon;
    int Number = 0;
    bool isBomb = false;

    void Bomb();
    void TriggerFunc() override { Bomb(); }

private:
    void OnCreate() override;
};

/// A kernel on its own, a toy: each press pops it or closes it again. It never counts towards a win.
class UIPopcorn : public Controller, public PressHandler {
public:
    SpritePtr items, shadows, openItems, openShadows;
    /// Its own picture, the shadow; the kernel is the child "corn".
    Ref<Image> shadowIcon;
    Ref<Image> popcornIcon;
    bool isBomb = false;

    void Bomb();
    void Back();
    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnCreate() override;
    /// Bounces the shadow from `from` through `over` to `to`, then fits it to its picture.
    void Bounce(float from, float over, float to);
};

} // namespace game
