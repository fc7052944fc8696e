#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// Food is packed into a lunch box. A piece let go over a compartment large enough for it slides wholly inside and
/// stays there until it is picked up again.
class PrepareBentoPage : public UILevel {
public:
    /// The sorting order of the next piece picked up, so that it lies in front.
    int depth = 5;
    /// The compartments: the children whose names start with "Area", in order.
    std::vector<Ref<Node>> areas;

    /// Slides the piece into the first compartment that holds its middle, if the piece fits in it.
    void CheckEnterArea(Ref<Node> targetRt);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void CheckWin();
};

/// One piece of food. A piece of weak detection is in place while it lies in its own compartment; any other while it
/// rests near one of its marks that no other piece has taken. A mark that is taken carries "_" and the piece's name.
class PrepareBentoPieceController : public Controller,
                                    public PressHandler,
                                    public DragHandler,
                                    public ContactHandler2D {
public:
    bool isWeakDetection = false;
    Ref<Node> targetArea;
    std::string SFX;
    float triggerDistance = 0;
    std::vector<Ref<Node>> triggerObjs;

    bool isOk = false;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Keeps it inside this box from now on; called when it has slid into `area`.
    void SetLimit(float minX, float maxX, float minY, float maxY, Ref<Node> area);
    bool IsSliding() const { return isSliding; }
    void StartSliding() { isSliding = true; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;

    Ref<PrepareBentoPage> page;
    Ref<UIDepth> uIDepth;
    Ref<UIDepth> shadowDepth;
    Ref<Collider2D> coll;
    Vec2 posDelta;
    bool isDown = false;
    bool isLimit = false;
    bool isSliding = false;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

} // namespace game
