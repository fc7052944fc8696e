#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class Image;
}

namespace game {

/// The kinds of things on the farm; the spawn templates are named after them.
enum class PlantAppleState {
    Field_Empty,
    Field_Seed,
    Field_Bud,
    Field_Aspling,
    Field_Tree,
    Field_Apple,
    Bucket_Empty,
    Bucket_Full,
    Apple,
    Seed,
    Pig,
    Well,
};

class PlantAppleItemController;
class PlantAppleBar;

/// A little farm: things dropped on one another grow a tree, fill a bucket or feed the pig, and five apples in the
/// basket at the bottom win.
class PlantApplePage : public UILevel {
public:
    std::vector<Ref<Node>> items;
    Ref<Node> targetBarRt;
    Ref<PlantAppleBar> appleBar;
    Ref<Node> errorObj;
    Ref<Node> trueObj;

    Ref<PlantAppleItemController> CheckOverlap(Ref<Node> rt);
    void GenerateNewItem(PlantAppleState state, Ref<Node> startRt);
    void ShowTrueVFX(Vec2 pos);
    void ShowErrorVFX(Vec2 pos);
    /// The height of the basket, which only apples may enter.
    float BarHeight() const { return targetBarRt->Size().y; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine Burst(Ref<Node> holder, Vec2 pos);
};

/// Anything on the farm, the fields, the well and the pig included: it can be picked up and dropped on another thing.
class PlantAppleItemController : public Controller, public PressHandler, public DragHandler {
public:
    PlantAppleState state = PlantAppleState::Seed;
    int progressHeight = 200;

    Ref<Node> rt;
    Ref<Node> item;
    Ref<Image> shadowImg;
    Ref<Node> progressRt;
    Ref<Image> progressFill;
    Ref<UIDepth> uIDepth;
    Ref<PlantApplePage> page;
    float scaleFactor = 1;

    bool isDown = false;
    bool isBouncing = false;
    bool isDestorying = false;
    bool isProgressing = false;
    Vec2 posDelta;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void ExcuteCheckResult();
    void BounceOpen(Vec2 from, bool needVfx);
    void DestorySelf(Vec2 to);
    void SetProgress(float duration, std::function<void()> endAction);
    void FieldGrowUp(PlantAppleState targetState);
    void PlaySFX();
    /// In reach, and above the basket unless it may go in.
    Vec2 ClampAnchorPos(Vec2 pos, bool needExpand) const;
    void RefreshLayer();
    void EnableClick(bool enable);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    bool CanEnterBar() const;
    float BarLine() const;
    void Land();
    /// Runs `grown` on this target after its progress ring, and takes the dropped thing in.
    void TakeIn(PlantAppleItemController& dropped, std::function<void()> grown);
    /// A watering of a field: the field grows to `next`, and the empty bucket comes back.
    void Water(PlantAppleItemController& bucket, PlantAppleState next, int apples);

    Ref<Node> shadow;
};

/// The basket at the bottom, where the apples are collected from right to left. A press on it takes out the apple put
/// in last and hands it to the finger.
class PlantAppleBar : public Controller, public PressHandler, public DragHandler {
public:
    std::vector<Ref<PlantAppleItemController>> appleList;
    Ref<PlantAppleItemController> currentApple;
    Vec2 targetAnchorPos;
    PointerEvent targetEventData;
    Ref<PlantApplePage> page;
    Ref<Node> rt;
    float scaleFactor = 1;

    Ref<PlantAppleItemController> GetApple();
    void AddApple(Ref<PlantAppleItemController> apple);
    int CurrentAppleNum() const { return static_cast<int>(appleList.size()); }
    float SortAnchorPos(int num) const;
    Vec2 AutoSortAnchorPos() const { return {SortAnchorPos(CurrentAppleNum()), 0}; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void Follow(const PointerEvent& event);
    Routine Pull();
};

} // namespace game
