#pragma once

#include "engine/input/Handlers.h"
#include "engine/render/Drawable.h"
#include "framework/Framework.h"

namespace game {

/// Litter in a park goes into the bin of its colour: blue for plastic, green for food, brown for paper and tins.
class RefuseOrganizePage : public UILevel {
public:
    /// The piece that is held; one at a time.
    Ref<Node> currentObj;
    /// Blue, green and brown.
    std::vector<Ref<Node>> garbageBins;

    /// Whether the piece was let go over a bin, which then takes it or throws it back out.
    bool CheckInArea(Ref<Node> rt);
    void CheckWin();

private:
    void OnCreate() override;
};

/// One piece of refuse, whose name starts with the colour of its bin. Its picture and shadow tilt and lift while the
/// piece itself stays upright.
class RefuseOrganizeController : public Controller, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void StopTweens();
    void PlaySound();

    Ref<RefuseOrganizePage> page;
    Ref<Node> itemRt;
    Ref<Node> shadowRt;
    Ref<Drawable> shadowImg;
    Ref<UIDepth> uIDepth;
    /// Where the template put the shadow.
    Vec2 shadowPos;
    Vec2 posDelta;
};

} // namespace game
