#pragma once

#include "engine/input/Handlers.h"
#include "engine/render/Sprite.h"
#include "framework/Framework.h"

namespace engine {
class Image;
class Line;
} // namespace engine

namespace game {

/// Forty tiles showing ten animals and their foods; tapping an animal and then its own food (or the other way round)
/// clears both, wherever they lie. Any other pair is crossed out and stays.
class AnimalLinkPage : public UILevel {
public:
    std::vector<SpritePtr> Sprites;
    std::vector<int> lastIndexes;
    Ref<Line> lr01, lr02;
    Ref<Node> trueObj, falseObj;
    Ref<Node> firstItem, lastItem;
    bool lockOther = false;

    void SetRandomItem(Ref<Image> img);
    void CheckTwoItem();
    void CheckWin();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    Routine CheckRoutine();
    /// Draws each line from its tile a share of the way towards the middle.
    void ReachOut(Vec3 p1, Vec3 p2, Vec3 c, float share);
};

/// One tile of the board.
class AnimalLinkPieceController : public Controller, public PressHandler {
public:
    bool isDown = false;
    Ref<AnimalLinkPage> page;
    Ref<UIDepth> uIDepth;

    void PlaySFX();
    /// A crossed-out tile bounces and lies down among the others again.
    Routine Settle();

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    Routine Choose();
};

} // namespace game
