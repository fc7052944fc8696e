#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class Text;
}

namespace game {

/// A box of tissues on the bedside table, its counter at 50: pull each tissue up out of the slot until it tears off,
/// and the counter rolls down by one. The last tissue wins.
class TissueBoxPage : public UILevel {
public:
    int Count() const { return count; }
    void SetCount(int value);
    /// Puts a new tissue in the slot, unless the box is empty.
    void GenerateTissue();

private:
    /// One window of the counter: the digit shown, and the one that waits above to roll in.
    struct Digit {
        Ref<Text> current;
        Ref<Text> back;
        void RollTo(int digit);
    };

    void OnCreate() override;
    void OnStart() override;
    void RefreshNum();

    std::vector<Ref<Node>> tissues;
    int count = 50;
    Digit tens;
    Digit units;
};

/// A tissue in the slot: its tip follows the finger, never below where it rests, and the bend at the slot leans
/// towards it; pulled far enough upwards it tears off and flies away.
class TissueBoxTissueController : public Controller, public ColliderPointerHandler {
    void OnCreate() override;
    void OnUpdate() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void TearOff(Vec2 point);

    Ref<TissueBoxPage> page;
    Ref<Node> firstPoint;
    Ref<Node> secondPoint;
    Ref<Node> sheet;
    Vec3 firstPointOriginPos;
    Vec3 firstPointOriginAngle;
    Vec3 secondPointOriginAngle;
    float startY = 0;
    float sheetLength = 0;
    bool isOK = false;
    bool isDragged = false;
    Vec2 posDelta;
    Vec2 startPos;
    Vec2 lastPos;
    bool isPlaySFX = false;
    float timer = 0;
};

} // namespace game
