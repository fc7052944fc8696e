#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"
#include "toolkit/widgets/DuctComponent.h"

namespace game {

/// A girl, a glass of juice and a bendy straw too short to reach: stretch the straw by its two ends until it is as long
/// as it goes, and she drinks the glass empty.
class UIDrinkPage : public UILevel {
public:
    bool willWin = false;
    /// No end of the straw is held.
    bool isUp = true;
    /// The name of the end that is held.
    std::string curDrag;

    /// The straw is fully stretched: she leans in and drinks.
    void CheckWin();

private:
    void OnCreate() override;
    void OnIndexChanged();
    Routine Drink();

    Ref<Skeleton> spine_up;
    Ref<Skeleton> spine_down;
    Ref<Image> water;
    Ref<DuctComponent> component;
    bool isDrinking = false;
};

/// On each end of the straw: the end named "up" stretches it as the finger moves up, the other as it moves down. It
/// reads the first touch directly, and a touch belongs to the end nearer to where it began.
class DuctController : public Controller {
public:
    bool IsDrag = false;
    bool willWin = false;

    /// Where this end is on the screen now.
    Vec2 ScreenCentre() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    bool IsNearerThanTheOther(Vec2 point) const;

    Ref<DuctComponent> Component;
    Ref<UIDrinkPage> page;
    Ref<DuctController> other;
    bool IsUpDuct = false;
    Vec2 centerPoint;
    Vec2 lastAnchorPos;
};

} // namespace game
