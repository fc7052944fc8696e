#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

/// Imps hop across three terraces of a valley; a tap throws a pebble, and 45 imps struck win.
class HitMonsterPage : public UILevel {
public:
    void HitTheMonster();
    /// The screen's width in canvas units.
    float Width() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine Lane(int order, float y, bool fromLeft);
    void ThrowStone(Vec2 targetPos);
    void WinAnim();
    void Drift(const Ref<Node>& cloud, float speed) const;

    Ref<Node> stone;
    Ref<Node> cloud01;
    Ref<Node> cloud02;
    Ref<Image> fill;
    Ref<Node> monsterLeft;
    Ref<Node> monsterRight;
    float scaleFactor = 1;
    int hitCount = 0;
    int maxCount = 45;
};

/// One imp: it hops along its terrace, tilting from side to side, until it is struck or has crossed the screen.
class HitMonsterController : public Controller, public ColliderPointerHandler {
    void OnCreate() override;
    void OnStart() override;
    void OnColliderPress(const PointerEvent&) override;
    void JumpAnim();
    Routine Death();
    Routine ShadowDeath();
    float Sign() const { return node->Scale().x > 0 ? 1.f : -1.f; }

    Ref<HitMonsterPage> page;
    Ref<Image> shadow;
    int basicYPos = 0;
    int speed = 200;
    int rotateSign = 1;
    bool isDeath = false;
};

} // namespace game
