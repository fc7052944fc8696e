#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

/// A stained T-shirt over a tub of soapy water: rubbing it in the water washes its stains out a step at a time.
class WashClothPage : public UILevel {
public:
    /// Shows one bubble at an anchored position on the page, which swells, sinks out of the screen and pops.
    void GenerateBubble(Vec2 targetPos);
    void CheckWin();

protected:
    void OnCreate() override { bubblePre = node->Find("Bubble"); }

private:
    Ref<Node> bubblePre;
};

/// The shirt. Every 100 pixels that the finger rubs it through the water wash one of its stains, chosen at random,
/// a step lighter.
class WashClothController : public Controller, public PressHandler, public DragHandler {
public:
    SpritePtr normalSpr;
    SpritePtr washSpr;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Describe(Fields& fields) override;
    /// One wash step.
    void Wash();

protected:
    void OnCreate() override;

private:
    /// Shows the shirt dry again a moment after a wash, with a splash.
    Routine Reset();
    bool IsInWater() const;

    Ref<WashClothPage> page;
    Ref<Image> img;
    Ref<Node> rt;
    /// The stains, in child order.
    std::vector<Ref<Image>> dirties;
    /// From the finger to the shirt, in world units.
    Vec2 posDelta;
    /// The pointer at the press or at the last wash, in pixels.
    Vec2 lastMousePos;
    /// The rubbing sound was started during this press, and is playing.
    bool isPlayOnece = false;
    bool isPlaying = false;
};

} // namespace game
