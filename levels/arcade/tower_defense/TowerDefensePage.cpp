/*
 * Runs a tower defence level: a wave routine sends enemies in, taps turn a cannon that fires
 * bullets, and enemies that get through bite the tower until its hearts are gone. The enemy's
 * controller walks it along its path, then swaps walking for an attack that calls the page's Hurt,
 * while bullets reach it through OnTriggerBegin. Losing the last heart stops the waves, clears the
 * field behind a fade and starts again from the first wave. The win comes when the boss has been
 * sent and no enemy copy is left under the page, so a dying enemy holds it back until its node is
 * gone.
 */
#include "levels/arcade/tower_defense/TowerDefensePage.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/physics2d/Body2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float shootPause = 0.3f;
constexpr float mostCannonAngle = 75;
// The recoil is measured from this fixed point rather than from where the cannon stands, so one
// cut short cannot shift the next.
const Vec2 cannonRest(0, 163);
constexpr float bulletSeconds = 1.2f;
// Must match the hearts under Tower/HeartBar, Heart01 to Heart04, which are found by number.
constexpr int fullHP = 4;
// Has to be at least 2, since PathPoints divides by one less.
constexpr int pathSamples = 10;
/// Where the slimes stop to bite the tower.
constexpr float towerLine = -730;
// The boss sheds boards on this many hits and flinches from the next one on. With a maxHP of 20,
// hits down to HP 12 shed boards and the one that leaves 11 makes it flinch.
constexpr float bossHitsBeforeBoards = 8;

float CanvasHeight(float scaleFactor)
{
    // Turns screen pixels into canvas units: 2560 pixels at a scale of 2 are 1280 units.
    return Screen::height / scaleFactor;
}

/// De Casteljau's construction.
Vec2 Bezier(std::vector<Vec2> points, float ratio)
{
    if (points.empty())
        return {0, 0};
    ratio = std::clamp(ratio, 0.f, 1.f);
    while (points.size() > 1) {
        // Going upwards, points[i + 1] still holds its value from the round before when it is
        // mixed in. At ratio 0.5 the points (0, 0), (10, 0), (10, 10) become (5, 0), (10, 5) and
        // then (7.5, 2.5).
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            points[i] = Mix(points[i], points[i + 1], ratio);
        points.pop_back();
    }
    return points.front();
}

Tween Flash(Ref<Image> image, float in, float hold, float out)
{
    // The sequence is returned so that a routine can wait for its end, as WarnAnim does; Hurt lets
    // it run by itself.
    return Sequence(image).Append(image->FadeTo(1, in)).AppendWait(hold).Append(image->FadeTo(0, out));
}

} // namespace

REGISTER_COMPONENT(TowerDefensePage);
REGISTER_COMPONENT(TowerDefenseEnemyController);

// The page

void TowerDefensePage::OnCreate()
{
    hurtImg = node->Get<Image>("Hurt");
    playerDeathImg = node->Get<Image>("PlayerDeath");
    warnImg = node->Get<Image>("Warning");
    towerRt = node->Find("Tower");
    cannonRt = node->Find("Tower/Cannon");
    bg = node->Find("BG");
}

void TowerDefensePage::OnStart()
{
    Start("WaveRoutine", WaveRoutine());
}

void TowerDefensePage::OnUpdate()
{
    if (IsWin)
        return;
    CheckWin();
    if (shootTimer > 0)
        shootTimer -= Time::Delta();
    if (IsDeveloperKeyDown(Key::Space))
        Hurt();
}

bool TowerDefensePage::IsEnemyCopy(const Ref<Node>& child) const
{
    // Full names of copies are compared, so the templates, and the boards and caps moved to the
    // page, do not count as enemies.
    return child->name == "Enemy01(Clone)" || child->name == "Enemy02(Clone)" || child->name == "Boss(Clone)";
}

void TowerDefensePage::CheckWin()
{
    // The field may be empty between waves, so nothing is won before the boss is sent. While
    // `isDeath` holds, DeathRoutine clears the field itself, and that must not pass for a win.
    if (!isBossEnter || isDeath || IsWin)
        return;
    if (std::ranges::none_of(node->Children(), [this](const Ref<Node>& child) { return IsEnemyCopy(child); }))
        Win();
}

void TowerDefensePage::Win()
{
    Stop("WaveRoutine");
    UILevel::Win();
}

void TowerDefensePage::OnPointerDown(const PointerEvent& event)
{
    if (IsWin || IsGameLevelPaused())
        return;
    Shoot(Normalized(event.WorldPosition() - Vec2(cannonRt->Position())));
}

void TowerDefensePage::Shoot(Vec2 direction)
{
    // A tap during the pause is dropped, not kept for later.
    if (shootTimer > 0 || isDeath)
        return;
    shootTimer = shootPause;
    // The angle is measured from straight up, positive to the left: (-1, 1) gives 45, and (1, 0)
    // gives -90, which is held at -75.
    const float angle = std::clamp(Degrees(std::atan2(-direction.x, direction.y)), -mostCannonAngle, mostCannonAngle);
    cannonRt->KillTweens();
    // The bullet leaves when the turn ends and flies where the cannon then points, so a tap beyond
    // the limit fires along the limit. Turn and recoil take 0.1 + 0.02 + 0.17 = 0.29 seconds, just
    // inside `shootPause`.
    cannonRt->RotateTo(angle, 0.1f, Space::Local).OnComplete(this, [this] { Fire(); });
}

void TowerDefensePage::Fire()
{
    const Vec2 up = cannonRt->Up();
    Sequence(cannonRt)
        .Append(cannonRt->MoveTo(cannonRest - up * 30.f, 0.02f, Space::Anchored))
        .Join(cannonRt->ScaleYTo(0.8f, 0.02f))
        .Append(cannonRt->MoveTo(cannonRest, 0.17f, Space::Anchored))
        .Join(cannonRt->ScaleYTo(1, 0.17f).SetEase(Ease::OutBack));

    const Ref<Node> bullet = node->Find("Bullet")->Copy(node);
    bullet->SetPosition(Vec3(Vec2(cannonRt->Find("Shoot")->Position()), 0));
    bullet->SetActive(true);
    bullet->Get<Body2D>()->AddImpulse(up * shootSpeed);
    // Clears away a bullet that hits nothing.
    bullet->Destroy(bulletSeconds);

    towerRt->ShakePosition(0.1f, {.strength = Vec3(8), .vibrato = 40, .randomness = 90});
    Audio().PlayEFF("qiangsheng");
    Vibrate(15, 0, 0.8f, 1);
}

void TowerDefensePage::Hurt()
{
    if (IsWin)
        return;
    hurtImg->KillTweens();
    Flash(hurtImg, 0.05f, 0.1f, 0.3f);
    // Enemies go on biting while the field waits to be cleared; the flash still shows, but no more
    // hearts go and Death is not entered twice.
    if (isDeath)
        return;
    // The heart is picked before HP drops: at HP 4 Heart04 shrinks, at HP 1 Heart01 does, and then
    // the tower falls.
    node->Find(fmt::format("Tower/HeartBar/Heart0{}", HP))->ScaleTo(0, 0.2f).SetEase(Ease::InBack);
    if (--HP == 0)
        Death();
}

void TowerDefensePage::Death()
{
    isDeath = true;
    Failed();
    // Without this, enemies sent during the fade would be missing from DeathRoutine's list and
    // would stay on the field.
    Stop("WaveRoutine");
    Start(DeathRoutine());
}

Routine TowerDefensePage::DeathRoutine()
{
    std::vector<Ref<Node>> field;
    for (const Ref<Node>& child : node->Children())
        if (IsEnemyCopy(child) || child->name == "Bullet(Clone)")
            field.push_back(child);
    co_await Seconds(0.2f);
    co_await playerDeathImg->FadeTo(1, 0.5f);
    // The field goes once the image is fully faded in. A bullet may have run out or an enemy died
    // since the list was made, hence the check.
    for (const Ref<Node>& thing : field)
        if (thing)
            thing->Destroy();
    co_await Seconds(0.3f);
    co_await playerDeathImg->FadeTo(0, 0.5f);
    // Must be cleared along with `isDeath`, or CheckWin would take the emptied field for a win on
    // the next frame.
    isBossEnter = false;
    isDeath = false;
    cannonRt->KillTweens();
    cannonRt->SetAngle(0, Space::Local);
    HP = fullHP;
    for (int heart = 1; heart <= fullHP; ++heart)
        node->Find(fmt::format("Tower/HeartBar/Heart0{}", heart))->SetScale(1);
    // A skip may have won the level while the field was cleared.
    if (!IsWin)
        Start("WaveRoutine", WaveRoutine());
}

std::vector<Vec2> TowerDefensePage::PathPoints(int pathLine, Vec2 pathOffset, bool endRandom)
{
    const Ref<Node> path = node->Find(fmt::format("Path0{}", pathLine));
    std::vector<Vec2> controls;
    // The three points are the controls of one curve; the offset moves them together, while
    // `endRandom` below shifts just the last one sideways.
    for (const char* point : {"Point01", "Point02", "Point03"})
        controls.push_back(path->Find(point)->AnchoredPosition() + pathOffset);
    if (endRandom)
        controls.back().x += static_cast<float>(Random::Int(-200, 200));
    std::vector<Vec2> points;
    // The ratio runs from 0/9 to 9/9, so the samples begin exactly on the first control and end
    // exactly on the last.
    for (int i = 0; i < pathSamples; ++i)
        points.push_back(Bezier(controls, static_cast<float>(i) / (pathSamples - 1)));
    return points;
}

Ref<Node> TowerDefensePage::MakeEnemy(const std::string& templateName, std::vector<Vec2> path)
{
    const Ref<Node> enemy = node->Find(templateName)->Copy(node);
    enemy->SetActive(true);
    // The path must hold at least one point, because StartMove places the enemy on the first.
    enemy->Get<TowerDefenseEnemyController>()->StartMove(std::move(path));
    return enemy;
}

void TowerDefensePage::GenerateEnemy(bool isHP2, int pathLine, bool endRandom, Vec2 pathOffset)
{
    MakeEnemy(isHP2 ? "Enemy02" : "Enemy01", PathPoints(pathLine, pathOffset, endRandom));
}

void TowerDefensePage::GenerateEnemyLine(bool isHP2, int pathLine, Vec2 posOffset)
{
    // Three abreast, 170 apart. The end is not randomised, so they keep their spacing all the way.
    for (const float x : {-170.f, 0.f, 170.f})
        GenerateEnemy(isHP2, pathLine, false, posOffset + Vec2(x, 0));
}

void TowerDefensePage::GenerateEnemyFromBoss(bool isHP2, float xOffset)
{
    // A path of one point, 50 above the top edge: the enemy starts there and WalkRoutine takes it
    // straight down to the tower. A canvas 2560 high gives y 1330.
    MakeEnemy(isHP2 ? "Enemy02" : "Enemy01", {{xOffset, CanvasHeight(scaleFactor) / 2 + 50}});
}

void TowerDefensePage::GenerateBoss()
{
    // From here on an empty field wins.
    isBossEnter = true;
    MakeEnemy("Boss", {{0, CanvasHeight(scaleFactor) / 2 + 100}});
}

Routine TowerDefensePage::WarnAnim()
{
    warnImg->KillTweens();
    for (int flash = 0; flash < 2; ++flash) {
        Audio().PlayEFF("jingbao");
        // Two flashes of 0.4 seconds each end within the second that WaveRoutine waits after
        // starting the warning.
        co_await Flash(warnImg, 0.1f, 0.2f, 0.1f);
    }
}

Routine TowerDefensePage::WaveRoutine()
{
    const auto randomPath = [] { return Random::Int(1, 3); };
    const auto single = [&](bool isHP2) {
        // Singles vary in three ways: the path, a shift of the whole curve up or down, and the
        // place where it ends.
        GenerateEnemy(isHP2, randomPath(), true, {0, static_cast<float>(Random::Int(-100, 100))});
    };
    for (int i = 0; i < 10; ++i) {
        single(false);
        co_await Seconds(1);
    }
    co_await Seconds(3);
    Start(WarnAnim());
    co_await Seconds(1);
    for (int i = 0; i < 4; ++i) {
        GenerateEnemyLine(false, randomPath(), {0, 0});
        co_await Seconds(1);
    }
    co_await Seconds(3);
    Start(WarnAnim());
    co_await Seconds(1);
    for (int i = 0; i < 5; ++i) {
        GenerateEnemyLine(true, randomPath(), {static_cast<float>(Random::Int(-50, 50)), 0});
        co_await Seconds(1);
    }
    co_await Seconds(8);
    Start(WarnAnim());
    co_await Seconds(1);
    for (int i = 0; i < 6; ++i) {
        for (const float x : {-170.f, 0.f, 170.f})
            GenerateEnemyFromBoss(true, x);
        co_await Seconds(1);
    }
    co_await Seconds(7);
    Start(WarnAnim());
    co_await Seconds(1);
    for (const float x : {-470.f, -300.f, -130.f, 130.f, 300.f, 470.f})
        GenerateEnemyFromBoss(true, x);
    co_await Seconds(2);
    GenerateBoss();
    co_await Seconds(4);
    // The win does not wait for these six: if the field empties after the boss is sent, Win stops
    // this routine.
    for (int i = 0; i < 6; ++i) {
        single(Random::Float() < 0.5f);
        co_await Seconds(1);
    }
}

// An enemy

void TowerDefenseEnemyController::Describe(Fields& fields)
{
    fields("enemyType", enemyType, {"Boss", "EnemyHp1", "EnemyHp2"});
    fields("maxHP", maxHP);
    fields("moveSpeed", moveSpeed);
}

void TowerDefenseEnemyController::OnCreate()
{
    page = node->GetAbove<TowerDefensePage>();
    skeleton = node->Get<Skeleton>();
    depth = UIDepth::Of(node);
    HP = maxHP;
}

void TowerDefenseEnemyController::OnUpdate()
{
    // Enemies lower on the screen get a higher order: y -500 gives 2500 and y 900 gives 1100.
    // Above y 2000 it stays at 0.
    const int order = std::max(2000 - static_cast<int>(node->AnchoredPosition().y), 0);
    if (order != depth->order || depth->layer != SortingLayer::GameUI)
        depth->SetOrder(SortingLayer::GameUI, order);
}

void TowerDefenseEnemyController::StartMove(std::vector<Vec2> pathList)
{
    node->SetAnchoredPosition(pathList.front());
    // The routine takes the path by value, since it runs on over many frames after the caller's
    // list is gone.
    Start("Walk", WalkRoutine(std::move(pathList)));
}

Routine TowerDefenseEnemyController::WalkTo(Vec2 point, float within)
{
    while (Distance(node->AnchoredPosition(), point) > within) {
        const Vec2 at = node->AnchoredPosition();
        // The speed is read afresh each frame, so the change made by KnockCapOff works in the
        // middle of a walk.
        const float most = static_cast<float>(moveSpeed) * Time::Delta();
        // A step that would pass the point lands on it instead. At speed 200 and a frame of 0.02
        // seconds the step is 4 units.
        node->SetAnchoredPosition(Distance(at, point) <= most ? point : at + Normalized(point - at) * most);
        co_await NextFrame();
    }
}

Routine TowerDefenseEnemyController::WalkRoutine(std::vector<Vec2> pathList)
{
    skeleton->Reset();
    skeleton->Play("xingzou", true);
    if (enemyType == EnemyType::Boss) {
        skeleton->timeScale = 0.5f;
        Start("Stomp", StompRoutine());
    }
    for (const Vec2 point : pathList)
        co_await WalkTo(point, 5);
    // The path may end at any height, so the last stretch goes straight down from wherever the
    // enemy stands.
    co_await WalkTo({node->AnchoredPosition().x, towerLine}, 10);
    Start("Attack", AttackRoutine());
}

Routine TowerDefenseEnemyController::StompRoutine()
{
    // Has no end of its own: AttackRoutine, a flinch and Death stop it by name.
    while (true) {
        page->Background()->ShakePosition(0.1f, {.strength = Vec3(15), .vibrato = 30, .randomness = 90});
        co_await Seconds(0.665f);
    }
}

Routine TowerDefenseEnemyController::AttackRoutine()
{
    // Keeps a flinch that ends during the attack from bringing back the walking animation and the
    // stomping.
    isAttacking = true;
    Stop("Stomp");
    while (!isDeath) {
        skeleton->Reset();
        skeleton->Play("gongji");
        Audio().PlayEFF("jujue");
        page->Hurt();
        co_await Seconds(1);
    }
}

void TowerDefenseEnemyController::OnTriggerBegin(const Contact2D& other)
{
    // A dead enemy stays for a moment while its particles fly, and must not use up bullets meant
    // for others.
    if (isDeath || !other.node->name.starts_with("Bullet"))
        return;
    // Points from the bullet to the enemy. It is set before Hurt because KnockCapOff throws the
    // cap that way.
    hitDirection = Normalized(Vec2(node->Position() - other.node->Position()));
    other.node->Destroy();
    Hurt();
}

void TowerDefenseEnemyController::Hurt()
{
    if (isDeath)
        return;
    --HP;
    if (enemyType == EnemyType::Boss) {
        if (HP < maxHP - bossHitsBeforeBoards) {
            skeleton->Reset();
            skeleton->timeScale = 2;
            Stop("Stomp");
            skeleton->Play("shouji")->onComplete.Add(this, [this] {
                if (!isAttacking)
                    WalkAgain();
            });
            Audio().PlayEFF("jida");
        } else {
            ShedBoard();
        }
    } else if (enemyType == EnemyType::EnemyHp2 && HP == 1) {
        KnockCapOff();
    }
    page->Background()->ShakePosition(0.1f, {.strength = Vec3(10), .vibrato = 50, .randomness = 90});
    Vibrate(15, 0, 0.8f, 0.5f);
    if (HP <= 0)
        Death();
}

// Brings back the look of walking and the stomping after a flinch. The "Walk" routine was not
// stopped, so the boss kept moving meanwhile.
void TowerDefenseEnemyController::WalkAgain()
{
    skeleton->Reset();
    skeleton->timeScale = 0.5f;
    skeleton->Play("xingzou", true);
    Start("Stomp", StompRoutine());
}

void TowerDefenseEnemyController::ShedBoard()
{
    const Ref<Node> boards = node->Find("Boards");
    // With no boards left the hit still costs HP; there is just nothing to throw.
    if (boards->ChildCount() == 0)
        return;
    const Ref<Node> board = boards->Child(Random::Int(0, boards->ChildCount()));
    // Under the page the board no longer moves with the boss and is not destroyed with it.
    board->SetParent(page->node);
    const Ref<Body2D> body = board->Get<Body2D>();
    body->type = BodyType::Dynamic;
    body->gravityScale = 8;
    body->AddImpulse({static_cast<float>(Random::Int(-10, 10)), static_cast<float>(Random::Int(20, 25))});
    board->Get<Image>()->FadeTo(0, 0.15f).SetDelay(0.5f).OnComplete(board, [board] { board->Destroy(); });
    Audio().PlayEFF("mutoudongdong");
}

void TowerDefenseEnemyController::KnockCapOff()
{
    moveSpeed = 200;
    Audio().PlayEFF("so");
    const Ref<Node> cap = node->Find("Cap");
    cap->SetParent(page->node);
    const Ref<Node> dirty = cap->Find("Dirty");
    // The cap already hangs under the page, so its position is read in the page's terms. A hit
    // from straight below lands it 100 units higher, after an arc.
    cap->JumpTo(cap->AnchoredPosition() + hitDirection * 100.f, 200, 1, 0.5f, Space::Anchored)
        .SetEase(Ease::Linear)
        .OnComplete(cap, [cap, dirty] {
            dirty->SetActive(true);
            dirty->Get<Image>()->FadeTo(0, 0.2f).SetDelay(1);
            // "Dirty" is a child of the cap and goes with it, so both fade over the same time
            // before the cap is destroyed.
            cap->Get<Image>()->FadeTo(0, 0.2f).SetDelay(1).OnComplete(cap, [cap] { cap->Destroy(); });
        });
}

void TowerDefenseEnemyController::Death()
{
    Audio().PlayEFF("zheduan");
    isDeath = true;
    StopRoutines();
    Stop("Walk");
    Stop("Stomp");
    Stop("Attack");
    // Hides the body at once, while the node stays alive to carry the particles.
    skeleton->color = {0, 0, 0, 0};
    const Ref<Node> particles = node->Find("Particles");
    particles->SetActive(true);
    // Doubles the push, the delay before fading and the time left for the boss. Particles are gone
    // after 0.2 + 0.15 = 0.35 seconds, just as a common enemy's node is destroyed; for the boss it
    // is 0.55 of 0.7.
    const float k = enemyType == EnemyType::Boss ? 2.f : 1.f;
    for (const Ref<Node>& particle : particles->Children()) {
        particle->Get<Body2D>()->AddImpulse(
            {k * static_cast<float>(Random::Int(-8, 8)), k * static_cast<float>(Random::Int(8, 12))});
        particle->Get<Image>()->FadeTo(0, 0.15f).SetDelay(k * 0.2f);
    }
    node->Destroy(k * 0.35f);
}

} // namespace game
