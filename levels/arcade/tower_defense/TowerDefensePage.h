#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace engine {
class Image;
class Skeleton;
} // namespace engine

namespace game {

/// A tower at the foot of a meadow: taps aim its cannon at a minute of scripted waves of slimes and a boss. Four bites
/// lose the game, which starts the script over.
class TowerDefensePage : public UILevel, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    /// Ends the waves too, however the level was won.
    void Win() override;
    void Shoot(Vec2 direction);
    /// A bite at the tower.
    void Hurt();
    Ref<Node> Background() const { return bg; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void CheckWin();
    void Fire();
    void Death();
    bool IsEnemyCopy(const Ref<Node>& child) const;
    std::vector<Vec2> PathPoints(int pathLine, Vec2 pathOffset, bool endRandom);
    void GenerateEnemy(bool isHP2, int pathLine, bool endRandom, Vec2 pathOffset);
    void GenerateEnemyLine(bool isHP2, int pathLine, Vec2 posOffset);
    void GenerateEnemyFromBoss(bool isHP2, float xOffset);
    void GenerateBoss();
    Ref<Node> MakeEnemy(const std::string& templateName, std::vector<Vec2> path);
    Routine WaveRoutine();
    Routine WarnAnim();
    Routine DeathRoutine();

    Ref<Image> hurtImg, playerDeathImg, warnImg;
    Ref<Node> towerRt, cannonRt, bg;

    int HP = 4;
    float shootSpeed = 30;
    float shootTimer = 0;
    bool isBossEnter = false;
    bool isDeath = false;
    float scaleFactor = 1;
};

enum class EnemyType { Boss, EnemyHp1, EnemyHp2 };

/// A slime that walks its path, bites the tower once a second and bursts when it has taken its hits.
class TowerDefenseEnemyController : public Controller, public ContactHandler2D {
public:
    EnemyType enemyType = EnemyType::EnemyHp1;
    int maxHP = 1;
    int moveSpeed = 150;

    void StartMove(std::vector<Vec2> pathList);
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerBegin(const Contact2D& other) override;

    void Hurt();
    void Death();
    void WalkAgain();
    void ShedBoard();
    void KnockCapOff();
    Routine WalkRoutine(std::vector<Vec2> pathList);
    Routine WalkTo(Vec2 point, float within);
    Routine StompRoutine();
    Routine AttackRoutine();

    Ref<TowerDefensePage> page;
    Ref<Skeleton> skeleton;
    Ref<UIDepth> depth;
    int HP = 1;
    bool isAttacking = false;
    bool isDeath = false;
    Vec2 hitDirection;
};

} // namespace game
