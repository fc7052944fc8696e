#pragma once

#include "engine/effects/ParticleEmitter.h"
#include "engine/effects/Trail.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"

namespace game {

/// A coconut of four layers beside a monkey. Quick, long slashes make the outer layer jolt, and after enough of them
/// it bursts and shows the next. When the middle bursts the monkey jumps for joy.
class CutFruitPage : public GameLevel {
public:
    class CutLitMono;

    Ref<Node> brown, yellow, white, center;
    Ref<Node> monkey;
    Ref<Skeleton> litSa;
    Ref<Trail> tr;
    Ref<ParticleEmitter> ps;
    Ref<Node> currentObj;
    int cutCount = 0;
    int currentCount = 0;
    /// In world units: a slash must be longer than this inside the layer.
    int cutDis = 8;
    bool iswin = false;

    void Cut();
    void ChangeNext();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    /// Breaks a layer into fragments and brings the next one forward.
    void Burst(Ref<Node> layer, Ref<Node> next, const char* emitter, int distance);
};

/// Rides on the trail and judges each pass through a layer.
class CutFruitPage::CutLitMono : public Controller, public ContactHandler2D {
public:
    Ref<CutFruitPage> page;
    bool isCut = false;
    float timer = 0;
    Vec2 enterPos;
    Vec2 exitPos;

    void OnTriggerBegin(const Contact2D& contact) override;
    void OnTriggerEnd(const Contact2D& contact) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace game
