#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/Framework.h"

namespace game {

class UIButton;

/// A fruit machine: stop each of three spinning reels with its button, and win with three equal symbols.
class UIFruitMachinePage : public UILevel {
public:
    /// Canvas units a spinning reel advances in each physics step.
    float runspeed = 10;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void StartRunAnimation();
    void OnButtonClick(const Ref<UIButton>& btn);
    int GetItemIndex(const Ref<ScrollView>& scroll) const;
    void StopRun(const Ref<ScrollView>& scroll, float speed, int index);
    void ScrollMove(const Ref<ScrollView>& scroll, float speed);
    void Judge();
    void Fail();
    Routine FailDisplay();
    void WinDisplay();
    Routine PlayLights(std::vector<std::string> switchs, std::string Sound, bool loop, std::function<void()> callback);
    Routine SpinSounds();
    Routine MarqueeSounds();
    static int CellCount(const Ref<ScrollView>& scroll);
    static float StripHeight(const Ref<ScrollView>& scroll);

    Ref<Node> machine;
    std::vector<Ref<ScrollView>> scrolls;
    std::vector<Ref<UIButton>> buttons;
    std::vector<Ref<Image>> lights;
    float scrollHeight = 0;
    std::vector<Ref<Node>> items;
    std::vector<bool> runnings;
    SpritePtr sprite_on;
    SpritePtr sprite_off;
    Ref<Node> spine_fireworks;
    bool isFail = false;
    bool willWin = false;
    float pitch = 0.8f;
    RoutineHandle marquee;
};

} // namespace game
