#pragma once

#include <functional>
#include <vector>

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// A birthday party in the garden: a star pinata swings on a rope from a branch. Every tap on it shakes it and pushes
/// it away; hits on its drum or cap count, and drain away one every 0.8 s. Twenty-five at once burst it: its points
/// fly off and candies shower down. A loose point falls off when tapped twice.
class PinatePage : public UILevel {
public:
    /// Starts the burst's streamers and the candy shower.
    void EndItem();
    /// Paper bits spraying from a world point.
    Routine HitParticles(Vec2 point);

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine EndBurst();
    Routine CandyShower();
    std::vector<Ref<Node>> Named(const std::string& name) const;

    std::vector<Ref<Node>> particals;
    Ref<Node> lineRt;
    Ref<Node> pinateRt;
    Ref<Node> pointRt;
};

class PinatePieceMono;

/// The pinata: counts the hits, shakes and swings at each tap, and bursts at the twenty-fifth.
class PinateController : public Controller {
public:
    Ref<PinatePage> page;
    Ref<Node> rt;
    Ref<Body2D> rb;
    int mainClickCount = 0;
    bool isOK = false;
    /// Runs at every accepted tap: a face cries.
    std::function<void()> onDown = [] {};

    void OnDown(Vec2 pointer);
    void ExplodePiece(PinatePieceMono& piece);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine Drain();
};

/// One piece of the pinata. "Static_Piece" and "Main_Piece" count hits; any other piece falls off at its second tap.
/// A piece with just the children "Idle" and "Cry" is a face, which looks about and cries at every hit.
class PinatePieceMono : public Controller, public ColliderPointerHandler {
public:
    Ref<PinateController> controller;
    Ref<Body2D> rb;
    int clickCount = 0;
    bool isOK = false;

    void OnColliderPress(const PointerEvent& event) override;
    void EyeAnim();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    bool IsFace() const { return static_cast<bool>(idle); }
    void Cry();
    Routine CryFor();

    Ref<Node> idle;
    Ref<Node> cry;
    Vec2 originPos;
};

/// A candy of the shower, which clicks when it knocks into another.
class PinateCandyMono : public Controller, public ContactHandler2D {
    void OnCollisionBegin(const Contact2D& contact) override;
};

} // namespace game
