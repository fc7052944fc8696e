#pragma once

#include "engine/input/Handlers.h"
#include "engine/render/Sprite.h"
#include "framework/Framework.h"

namespace engine {
class Image;
}

namespace game {

class GrilledShrimpController;

/// A hot pan with seven frying places: shrimps drop in, fry and turn golden, and burn soon after. A golden shrimp
/// tapped in time flies to the platter; a burnt one is scraped away and its place filled again. Ten plated shrimps win.
class GrilledShrimpPage : public UILevel {
public:
    std::vector<Ref<Node>> shrimpPosList;
    /// Every shrimp made that has not been scraped away; plated ones stay.
    std::vector<Ref<GrilledShrimpController>> shrimps;
    std::vector<Ref<Node>> oilParList;
    std::vector<Ref<Node>> fireParList;
    Ref<Node> plantRt;
    Ref<Node> spatulaRt;
    Ref<Image> hotImg;
    bool isSpatulaing = false;
    int foodCount = 0;
    SpritePtr shrimpOkSprite;
    std::vector<SpritePtr> shrimpNoSprites;

    void GenerateShrimp(Ref<Node> slot);
    /// Counts one plated shrimp and gives its place on the platter; the tenth wins.
    Vec2 PutTheFood();
    void HotAnim();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine ShrimpCoroutine();
    Routine FireParticleCoroutine();
    Routine PickItOutCoroutine();
    void Scrape(Ref<GrilledShrimpController> shrimp);
};

/// One shrimp: it fries, turns golden, then burns, unless it is tapped while golden.
class GrilledShrimpController : public Controller, public PressHandler {
public:
    Ref<GrilledShrimpPage> page;
    Ref<Node> rt;
    Ref<Image> stageImg;
    /// 0 raw, 1 golden (only then can it be taken), 2 burnt.
    int stageIndex = 0;
    bool isMoving = false;

    void JumpAnim();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    Routine FireCoroutine();
    Routine FryCoroutine();
    Routine FryParticleCoroutine();
    /// One drop of spattering oil.
    void Spatter(float gravityScale, float fadeDelay, float fadeSeconds);
};

} // namespace game
