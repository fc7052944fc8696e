#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace engine {
class Image;
}

namespace game {

/// A bear in a boat fishes in a lake where fish of four kinds swim by. The player pulls the line from the rod
/// towards a fish; the hook takes the first fish it touches and reels it in, and ten goldfish win. Fish of the other
/// kinds are caught too, and count nothing.
class UIFishingPage : public UILevel {
public:
    Ref<Node> fishIcon, trueIcon;
    Ref<Image> progressFill;
    int currentFishCount = 0;
    /// The pitch of the next catch sound.
    float pitch = 0.5f;

    /// Counts a goldfish brought up.
    void AddFish();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine FishIconAnim();
    Routine Generator();

    std::vector<Ref<Node>> templates;
};

/// A fish copy, which crosses the lake from the right edge to the left one and is gone.
class fishController : public Controller {
public:
    Ref<UIFishingPage> page;
    Ref<Node> rt;
    float scaleFactor = 1;

    void FishMove();

private:
    void OnCreate() override;
};

/// The line, pulled by the finger towards the fish; it springs back when let go and reels up what it hooks.
class hookController : public Controller, public PressHandler, public DragHandler {
public:
    Ref<Node> pointRt;
    Ref<Node> rt;
    float defaultHeight = 0;
    float scaleFactor = 1;
    bool isDown = false;
    /// A catch is being reeled in.
    bool isAnim = false;
    /// Where the hook was at the last reel sound, in the world.
    Vec3 startPos;
    bool playSFX = true;

    void Describe(Fields& fields) override;
    void GetFish(Ref<Node> target);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override { Pull(event); }
    void OnDrag(const PointerEvent& event) override { Pull(event); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Pull(const PointerEvent& event);
    /// Turns the line back to hanging straight and brings it back to its length.
    Tween SpringBack();
    bool IsWon() const;

    Ref<UIFishingPage> page;
};

/// The hook, which takes the fish it touches.
class HookMono : public Controller, public ContactHandler2D {
public:
    void OnTriggerBegin(const Contact2D& contact) override;

private:
    void OnCreate() override;
    Ref<hookController> line;
};

} // namespace game
