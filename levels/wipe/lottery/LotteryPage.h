#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "engine/ui/Image.h"
#include "toolkit/erase/StainEraser.h"

namespace game {

class LotteryFaceController;

/// Three scratch cards, one after the other, and a coin to scratch them with. Each prize found fills the bar; a
/// card whose fields are all uncovered is sent away, and the third wins.
class LotteryPage : public UILevel {
public:
    /// A stamp erased something since the last frame.
    bool isPainted = false;

    /// Scratches the current card's fields at a screen point.
    void CheckCull(Vec2 pos);
    void AddPrice(int price);
    /// Sends the finished card away and lists the fields of the next, or wins after the last.
    void ChangeNextLottery();
    /// Scatters a burst of sparkles around a point in the world.
    Routine PlayParticle(Vec2 targetPos);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    /// Sounds a scrape when the stroke turns back sharply.
    Routine ScratchSound();

    std::vector<Ref<Node>> particles;
    std::vector<Ref<LotteryFaceController>> faceControllers;
    Ref<Image> fill;
    int allPrice = 0;
    /// A finished card is leaving.
    bool isAnim = false;
    int currentIndex = 0;
};

/// One scratch field and the prize beneath it.
class LotteryFaceController : public StainEraser {
public:
    int price = 0;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnStampErased() override;
    void OnComplete() override;

private:
    Ref<LotteryPage> page;
};

/// The coin, which stands up while held and scratches where the finger is.
class LotteryCoinController : public Controller, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    Ref<Node> down;
    Ref<Node> up;
    Ref<LotteryPage> page;
    /// From the finger to the coin, in the world.
    Vec2 posDelta;
    bool isDown = false;
};

} // namespace game
