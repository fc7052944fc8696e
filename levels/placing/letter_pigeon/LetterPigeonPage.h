#pragma once

#include "engine/input/Handlers.h"
#include "engine/render/Drawable.h"
#include "framework/Framework.h"

namespace game {

class LetterPigeonController;

/// Four carrier pigeons wait on a post office roof, each for its own four letters; a full pigeon flies off.
class LetterPigeonPage : public UILevel {
public:
    /// The sorting order of the next letter to come to the front.
    int sortNum = 41;
    std::vector<Ref<LetterPigeonController>> pigeonControllers;
    /// Pigeons that have flown off.
    int count = 0;

    /// Whether a pigeon took the letter; the first pigeon among the page's children whose drop area holds it does.
    bool CheckPut(Ref<Node> letterRt);
    void AddCount();
    /// Brings a letter to the front.
    void TakeSortNum(Ref<UIDepth> depth);

private:
    void OnCreate() override;
};

/// A pigeon with a satchel. Its name starts with the name of its letters.
class LetterPigeonController : public Controller {
public:
    /// Which way it flies off: -1 left, 1 right.
    int direction = 1;
    /// The sides of the drop area, from the pigeon's x.
    int minXOffset = -200;
    int maxXOffset = 200;
    bool isOK = false;
    int trueLetterCount = 0;

    bool CheckPut(Ref<Node> letterRt);
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ThrowOut(Ref<Node> letterRt);
    void FlyAnim();
    Routine Flap();

    Ref<LetterPigeonPage> page;
    Ref<Node> bagRt;
    Ref<Node> feetRt;
    Ref<Node> wingRt;
    Ref<Drawable> shadowImg;
};

/// An envelope on the sorting desk.
class LetterPigeonLetterController : public Controller, public PressHandler, public DragHandler {
public:
    /// Taken by a pigeon: not to be picked up until a wrong one has been thrown back out.
    bool isPut = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void StopTweens();
    Routine DelayCoroutine();

    Ref<LetterPigeonPage> page;
    Ref<Drawable> img;
    Ref<Node> letterRt;
    Ref<UIDepth> uIDepth;
    Vec2 posDelta;
};

} // namespace game
