#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// A soft-serve machine over a waffle cone. Holding its button squirts dollops until the cone is full; a fresh press
/// then sprays sweets that stick to the dollops, and once enough stick one more press drops a cherry on top.
class MakingIceCreamPage : public UILevel {
public:
    class TouchMono;

    /// The scoops worth 1, 2 and 3.
    std::vector<Ref<Node>> iceCreams;
    std::vector<Ref<Node>> sweets;
    Ref<Node> generator;
    Ref<Node> sweetGenerator;
    Ref<Node> cherry;
    int iceValue = 0;
    /// Bones that hold a sweet.
    int sweetCount = 0;
    bool canSweet = false;
    bool canCherry = false;
    float generatorTimer = 0;

    void GeneratorIceCream();
    void GeneratorSweet();

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// The machine's button: held, it squirts scoops; pressed again once the cone is full, it starts the sweets; and
/// pressed once the sweets have stuck, it drops the cherry.
class MakingIceCreamPage::TouchMono : public Controller, public ColliderPointerHandler {
public:
    Ref<MakingIceCreamPage> page;
    bool isDown = false;
    bool cherryIsOk = false;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnUpdate() override;
};

/// One squirted scoop: its bones are flung together and set where they lie three seconds later.
class IceCreamController : public Controller {
public:
    class BoneMono;

    std::vector<Ref<Node>> bones;

    void AddFroce(Vec2 force);
    void SetStatic();

private:
    void OnCreate() override;
    void OnStart() override;
};

/// A bone of a scoop, which catches the first sweet that touches it.
class IceCreamController::BoneMono : public Controller, public ContactHandler2D {
public:
    bool isOk = false;

    void OnTriggerStay(const Contact2D& contact) override;

private:
    void OnCreate() override;

    Ref<MakingIceCreamPage> page;
};

} // namespace game
