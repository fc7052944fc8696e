#pragma once

#include <vector>

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"
#include "toolkit/drag/DragComponent.h"

namespace game {

/// A bottle of cola fizzes on a picnic table, candies lying about it. Each candy dropped in splashes; the fifth sets
/// the bottle shaking and the cola bursts out in a fountain.
class UIColaPage : public UILevel {
public:
    Ref<Node> colaRt;
    Ref<Node> bubbleParPrefab;
    std::vector<Ref<Node>> particles;
    /// Candies dropped in so far.
    int Index = 0;
    /// The eruption's vibrations: seconds between them, and milliseconds each.
    float interval = 0.2f;
    int vibrateStrength = 15;

    void AddSugar(Ref<Node> sugar);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine Bubbles();
    Routine Splash();
    Routine Erupt();
    Routine VibrateWhileShaking();
    Routine QuickenVibration();
    /// A droplet copied under the droplets' parent, placed, sized and sent off.
    Ref<Node> Spray(Vec2 at, float scale, float gravityScale, Vec2 impulse);

    Ref<Node> particlesRt;
};

/// A candy: dragged, it turns on its side; let go, it falls, and over the mouth it drops into the bottle.
class SugarController : public DragComponent, public ContactHandler2D {
public:
    Ref<UIColaPage> page;
    Ref<Body2D> rig2D;
    Ref<Node> shadow;
    bool isDrag = false;
    /// It has fallen freely out of the trigger above the mouth.
    bool InEnter = false;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact2D& contact) override;
    void OnTriggerEnd(const Contact2D& contact) override;

protected:
    void OnCreate() override;
};

} // namespace game
