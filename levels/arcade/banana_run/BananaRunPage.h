#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/Framework.h"

namespace game {

class BananaRunPage;

/// The banana car with its sheep: it drives on the road's top edge, jumps on a tap and is knocked away by a plant.
class BananaRunCarController : public Controller, public ContactHandler2D {
public:
    void Jump();
    void ResetCar();

    Ref<Node> rt;
    Ref<Node> sheepRt;
    float underY = 0;
    bool isJump = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerBegin(const Contact2D& contact) override;
    Routine EngineSound();
    void Land();

    Ref<BananaRunPage> page;
    Ref<Node> tire01;
    Ref<Node> tire02;
    bool isEngineRunning = false;
};

/// A plant on the road, driving past from the right edge to the left.
class PlantMono : public Controller {
    void OnStart() override;
};

/// Tap to make the banana car jump the plants for 27 seconds; the finish flag then comes to meet it. A crash counts a
/// failure and the run starts again from zero.
class BananaRunPage : public UILevel, public PressHandler {
public:
    void Crash(Vec2 plantPosition);
    /// The top edge of the road, as an anchored height.
    float RoadTop() const;
    bool IsRunning() const { return gameStart && !IsWin && !isGameFailed; }

    bool isGameFailed = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void StartRun();
    void SendFlag();
    void GameFailed();
    void GameReset();
    void SetProgress(float value, bool needAnim);
    void GeneratePlant();
    Routine PlantGenerator();
    Routine Clouds();

    Ref<Node> roadRt;
    Ref<RawImage> roadImg;
    Vec2 roadOffset;
    Ref<BananaRunCarController> controller;
    Ref<Node> startRt;
    Ref<Image> fillImg;
    Ref<Node> fillBarRt;
    Ref<Node> endRt;
    std::vector<Ref<Node>> plants;
    Vec2 originCarAnchorPos;
    Vec2 originStartAnchorPos;
    float startTimer = 0;
    bool willWin = false;
    bool gameStart = false;
};

} // namespace game
