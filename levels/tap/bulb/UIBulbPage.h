#pragma once

#include "engine/input/Handlers.h"
#include "engine/skeleton/AnimationPlayer.h"
#include "framework/Framework.h"

namespace engine {
class Button;
class Skeleton;
class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;
} // namespace engine

namespace game {

/// A bedroom at dusk with a bare bulb sitting loose in its socket and a light switch on the wall. The bulb is screwed
/// home by turning it to the right, which it refuses while the switch is on; switched on once it is in, it lights.
class UIBulbPage : public UILevel, public DragHandler {
public:
    void OnBtnSwitch();
    /// Starts the screwing, frozen until the finger turns the bulb.
    void PlayAnimation(int index, const std::string& name, bool loop);

private:
    void OnCreate() override;
    void OnExit() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// A refusal: the bulb rattles in its socket.
    void Rattle();
    /// The screwing under way, to which the finger's speed is given.
    Ref<TrackEntry> Screwing() const;
    void SetScrewSpeed(float speed);

    Ref<Skeleton> spine_bulb;
    Ref<Button> btn_switch;
    SpritePtr sprite_on;
    SpritePtr sprite_off;
    bool isOn = false;
    bool isOk = false;
    Vec2 downPos;
    Vec2 lastPos;
    bool allowDrag = false;
    /// The finger turned the bulb to the right since the last frame.
    bool isMoving = false;
    bool isplaying = false;
};

} // namespace game
