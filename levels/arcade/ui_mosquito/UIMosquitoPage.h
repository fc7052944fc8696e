#pragma once

#include "engine/effects/ParticleEmitter.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/drag/DragComponent.h"

namespace game {

class MosquitoController;

/// A mosquito buzzing over a child's bed at night. A drag anywhere carries the spray can and sprays while it lasts;
/// once 101 puffs have struck the mosquito it reels and drops. Let go, the can falls.
class UIMosquitoPage : public DragCheckComponent {
public:
    /// Ends the spraying and starts the mosquito's end.
    void CheckWin();

    Ref<ParticleEmitter> particleSys;
    bool willWin = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool TakesDrag() const { return !willWin && !IsGameLevelPaused(); }

    Ref<Node> mosquitoRect;
    Ref<Skeleton> spine_mosquito;
    Ref<Body2D> mosquitoRig2D;
    Ref<Body2D> sprayerRig2D;
};

/// The mosquito: it flits about the upper left of the room and flinches at each puff that strikes it.
class MosquitoController : public Controller {
public:
    void MosquitoMove();
    void PlayAnimation();

    int Count = 0;
    bool IsPlayAnim = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnSprayed(Ref<Node> hit);

    Ref<UIMosquitoPage> page;
    Ref<Node> mosquitoRect;
    Ref<Skeleton> spine_mosquito;
};

} // namespace game
