#pragma once

#include "engine/input/Handlers.h"
#include "engine/tween/Tween.h"
#include "framework/Framework.h"

namespace engine {
class Body2D;
class Collider2D;
} // namespace engine

namespace game {

class AnimalPieceController;

/// A bathtub heaped with animal bubbles: a tapped bubble floats down to a shelf of seven dips beside its own kind,
/// three alike pop, and a full shelf that completes nothing bursts everything and fills the tub again.
class AnimalXXLPage : public UILevel {
public:
    Ref<Node> underBar, allAnimals, booms;
    std::vector<Ref<Node>> animalList;
    std::vector<Ref<Node>> animalCache;
    bool isFailling = false;
    int boomIndex = 0;

    void AddAnimal(Ref<Node> animal);
    int GetAnimalListCount() const { return static_cast<int>(animalList.size()); }
    void RefreshUnderBar(Ref<Node> ignoreObj);
    void PreEliminate();
    void EliminateAnimals();
    void GameFailed();
    void PlayBoom(Vec3 position, Vec3 animScale);

private:
    void OnCreate() override;
    void OnStart() override;
    Routine DropIn();
    Routine BurstAll();
    Ref<Node> Slot(int index) const;
    /// Moves a bubble of the shelf onto its slot. A bubble still on its way keeps its arrival, however often the shelf
    /// is rearranged under it, and its other tweens run on.
    void MoveToSlot(Ref<AnimalPieceController> piece, Ref<Node> slot, float seconds);
};

/// One bubble of the heap.
class AnimalPieceController : public Controller, public ColliderPointerHandler {
public:
    Ref<AnimalXXLPage> page;
    Vec3 originPosition;
    Ref<Node> originParent;
    bool isOK = false;
    Ref<Collider2D> coll;
    Ref<Body2D> rb;
    /// Its way onto the shelf, and whether it counts as arrived once that way ends.
    Tween move;
    bool isArriving = false;
    double moveEnds = 0;

    void Restart();

private:
    void OnCreate() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    bool IsIgnored() const;
};

} // namespace game
