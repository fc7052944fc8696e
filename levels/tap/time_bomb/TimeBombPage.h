#pragma once

#include "engine/input/Handlers.h"
#include "engine/render/ModelView.h"
#include "framework/Framework.h"

namespace game {

/// A bundle of dynamite with a timer, turned about by the finger. Four jobs make it safe: cut the three wires, press
/// the button on top, push the slider at the back and flip the switch at the end. The timer's lamps blink with a beep,
/// one lamp for each job left; when none is left it beeps once more, goes dark, and the level is won.
class TimeBombPage : public GameLevel {
public:
    /// A wire: a press cuts it, with a spray of sparks.
    class LineMono : public Controller, public ColliderPointerHandler {
        void OnColliderPress(const PointerEvent& event) override;
    };

    /// The push button on top: pressed once, it sinks and greys.
    class ButtonMono : public Controller, public ColliderPointerHandler {
    public:
        Ref<TimeBombPage> page;
        bool isOk = false;

    private:
        void OnCreate() override;
        void OnColliderPress(const PointerEvent& event) override;
    };

    /// The slider at the back: pressed once, it runs to the end of its track and its lamp greys.
    class MoveButtonMono : public Controller, public ColliderPointerHandler {
    public:
        Ref<TimeBombPage> page;
        bool isOk = false;

    private:
        void OnCreate() override;
        void OnColliderPress(const PointerEvent& event) override;
    };

    /// The toggle at the end: pressed once, it flips over.
    class SwitchMono : public Controller, public ColliderPointerHandler {
    public:
        Ref<TimeBombPage> page;
        bool isOk = false;

    private:
        void OnCreate() override;
        void OnColliderPress(const PointerEvent& event) override;
    };

    /// The jobs still to do.
    int checkCount = 4;

    /// Paints a part of the bomb grey, as a job done.
    void Grey(const std::string& path);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine LightCoroutine();
    Routine LineCheckCoroutine();
    void SetLamps(int lit);

    Ref<Node> bomb;
    std::vector<Ref<ModelView>> redLight;
    Color origionalCol;
    Ref<LineMono> line1, line2, line3;
    Ref<ButtonMono> button;
    Ref<MoveButtonMono> moveButton;
    Ref<SwitchMono> switchMono;
    /// The finger at the last frame, in pixels.
    Vec2 startPos;
};

} // namespace game
