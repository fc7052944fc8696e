#pragma once

#include "engine/effects/Line.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/input/Handlers.h"
#include "framework/Framework.h"

#include <array>

namespace game {

/// A burning building: spray water from the hose on every fire until all are out and the people are safe.
class OutFirePage : public GameLevel {};

/// Which of the nine windows burn and which hide a person, row by row.
struct FrontPlan {
    std::array<bool, 9> burns{};
    std::array<bool, 9> hasPerson{};

    /// From the shared random generator: one to four fires and one to four people, never both in one window.
    static FrontPlan Draw();
};

/// Builds the front of the building at random, and rescues the people once every fire is out.
class FireGenerateController : public Controller {
public:
    std::vector<Ref<Node>> windowPositions;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void PlacePerson(const Ref<Node>& window);
    Routine Delay();

    Ref<Node> stopFireWindow;
    Ref<Node> fireWindow;
    Ref<Node> people;
    std::vector<Ref<Node>> windows;
    std::vector<Ref<Node>> peoples;
    Ref<OutFirePage> page;
    bool isWin = false;
};

/// The hose's nozzle: drag it about; water sprays while the finger is down.
class NozzleController : public Controller, public ColliderPointerHandler {
public:
    Ref<Node> start;
    Ref<Node> laststart;
    Ref<Node> end;

    void Describe(Fields& fields) override;
    void RenderLine();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void Hit(const Ref<Node>& other);
    bool IsStopped() const;

    Ref<ParticleEmitter> ps;
    Ref<Line> lr;
    Ref<OutFirePage> page;
    Vec3 posDelta;
};

} // namespace game
