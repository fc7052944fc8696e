#pragma once

#include "engine/input/Handlers.h"
#include "engine/render/Sprite.h"
#include "framework/Framework.h"

namespace engine {
class Skeleton;
}

namespace game {

/// A crocodile in a river: five numbered lamps on a sign light up one by one in a random order; then the crocodile
/// opens wide, and the player presses its five numbered teeth in that order. A wrong tooth makes it bite, and a new
/// order is shown.
class UICrocodilePage : public UILevel, public PressHandler {
public:
    std::vector<SpritePtr> lit;
    std::vector<SpritePtr> dark;
    Ref<Node> numPanel;
    /// Its children 5 to 9 are the teeth for the numbers 0 to 4.
    Ref<Node> teeth;
    Ref<Skeleton> sg;
    std::vector<int> answer;
    int count = 0;
    bool isOPen = false;

    void RefreshNums();

    void OnPointerDown(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine ShowLitNumCoroutine();
    Routine OpenSFXCoroutine();
    void Opened();
    void Closed();
    void PressTooth(Ref<Node> tooth);
    /// Teeth 5 to 9 of "down".
    std::vector<Ref<Node>> Teeth() const;
    void SetToothHeight(Ref<Node> tooth, float height);
    /// Every tooth at once, with the sorting that puts it inside the open mouth or hides it behind the closed one.
    void SetTeeth(float height, SortingLayer layer, int order);

    /// The eyes ride on the upper jaw but blink and look about while the jaw stands still.
    Ref<Node> eyes;
    Vec3 eyesFromJaw;
};

} // namespace game
