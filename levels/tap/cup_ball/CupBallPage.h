#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

class CupBallCupController;

/// A conjurer's table at a fair: three cups are lifted to show the ball under one, put down and shuffled, faster and
/// faster; the player taps the cup that hides it. A wrong cup shows all three again and shuffles anew.
class CupBallPage : public UILevel {
public:
    std::vector<Ref<Node>> cupPoints;
    std::vector<Ref<CupBallCupController>> cups;
    bool canClick = false;
    int readyCount = 0;

    /// Lifts every cup to show the ball; they come down again by themselves.
    void MoveAnim();
    /// Where the place of an index stands, in the world.
    Vec3 GetTargetPoint(int index) const;
    /// A cup has come down; with the third the shuffle starts.
    void AddReadyCount();

private:
    void OnCreate() override;
    void OnStart() override;
    void RefreshAllCupList();
    void StartAllMoveAnim();
};

/// One cup: its "Cup" picture lifts off the table over its "Shadow". The ball lies with the cup named "Cup01".
class CupBallCupController : public Controller, public ClickHandler {
public:
    std::vector<int> targetList;
    Ref<CupBallPage> page;
    Ref<UIDepth> uIDepth;
    Ref<Node> rt;
    Ref<Node> shadowRt;
    Ref<Node> cupRt;
    bool isAnimEnd = false;

    void StartMoveAnim();
    void MoveCup(int index);
    void ClickCup(bool onlyShow);
    void PutCup();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine MoveAnimCoroutine();
    Routine DelayCoroutine();
};

} // namespace game
