#pragma once

#include "engine/physics2d/Contact2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Slider.h"
#include "framework/Framework.h"

namespace game {

/// A big slime with a health bar. Each slash across it costs it a point; at none it bursts into four small ones,
/// and when these have burst too the level is won.
class UISlimePage : public UILevel {
public:
    class PointerMono;

    Ref<Node> pool;
    Ref<Skeleton> slime_big;
    Ref<Skeleton> slime_small1, slime_small2, slime_small3, slime_small4;
    Ref<Node> pointer;

    void HitSlime(Ref<Node> slime);
    Ref<Skeleton> GetAttack();
    void ReduceBlood(Ref<Slider> slider);
    void DoFade(Ref<Node> slime);
    void ShowSlime_Small(Ref<Skeleton> slime);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void AfterHit(Ref<Skeleton> slime, Ref<Slider> slider);
    void Die(Ref<Skeleton> slime);
};

/// The finger's marker: a slash counts when it leaves the slime it entered last, far enough from where it came in.
class UISlimePage::PointerMono : public Controller, public ContactHandler2D {
public:
    Ref<UISlimePage> page;
    std::string triggerName;
    Vec2 startPos;

    void OnTriggerBegin(const Contact2D& contact) override;
    void OnTriggerEnd(const Contact2D& contact) override;

protected:
    void OnCreate() override;
};

} // namespace game
