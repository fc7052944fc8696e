/*
 * Runs a chain of stages, each unlocked by the one before. Pulling the cord down adds links
 * through GenSeg until it passes its limit; then isLaunch is set, the sparks start and the rocket
 * soon begins to shake. Only a shaking rocket answers a press, which sends it climbing until Boom
 * destroys it and the stars lead to the win. The delays after the burst run on the page, which
 * outlives the rocket.
 */
#include "levels/tap/rocket_monkey/RocketMonkeyPage.h"

#include "engine/core/Random.h"
#include "engine/effects/Line.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Joints2D.h"
#include "engine/skeleton/Skeleton.h"

namespace game {
namespace {

/// World heights: where the rocket bursts, and below which a fallen bit of cord is gone.
constexpr float burstHeight = 40;
constexpr float lostBelow = -30;
/// Pixels that a pull must go down to count.
constexpr float pull = 40;
constexpr int mostLinks = 100;
constexpr float lineNearer = 1;

} // namespace

REGISTER_COMPONENT(RocketMonkeyPage);
REGISTER_COMPONENT(RocketFireLineController);
REGISTER_COMPONENT(ParticalController);

void RocketMonkeyPage::OnCreate()
{
    rocket = node->Find("Rocket")->Add<RocketMono>();
    winPS = node->Find("WinPS");
}

void RocketMonkeyPage::ReadyLaunch()
{
    rocket->ps->Play();
    After(1.3f, [this] { rocket->ShakeRocket(); });
}

void RocketMonkeyPage::Boom()
{
    rocket->ps->node->Destroy();
    rocket->node->Destroy();
    Vibrate(22, 0, 1, 0.3f);
    Audio().PlayEFF("yanhuobaozha");
    // The monkey takes its paws off its ears to cheer the stars.
    if (const Ref<Skeleton> monkey = node->Get<Skeleton>("monkey"))
        monkey->Play("cheer", true);
    After(0.4f, [this] {
        winPS->SetActive(true);
        After(1.2f, [this] {
            for (const Ref<ParticleEmitter>& stars : winPS->GetInSubtree<ParticleEmitter>())
                stars->Stop();
            Win();
        });
    });
}

// The rocket

void RocketMonkeyPage::RocketMono::OnCreate()
{
    ps = node->Find("ParticalController")->Get<ParticalController>();
    page = node->GetAbove<RocketMonkeyPage>();
}

void RocketMonkeyPage::RocketMono::ShakeRocket()
{
    isShaking = true;
    Start("Shake", Shake());
}

Routine RocketMonkeyPage::RocketMono::Shake()
{
    while (true) {
        co_await node->RotateTo(Random::Float(1, 2), 0.03f, Space::Local);
        co_await node->RotateTo(Random::Float(-2, -1), 0.03f, Space::Local);
    }
}

void RocketMonkeyPage::RocketMono::OnPointerDown(const PointerEvent&)
{
    if (IsGameLevelPaused() || !isShaking || isOk)
        return;
    isOk = true;
    Stop("Shake");
    // The routine and its current turn both have to end before the rocket is set upright, or that
    // turn would tilt it again.
    node->KillTweens();
    node->SetAngles(Vec3(0), Space::Local);
    Launch();
}

void RocketMonkeyPage::RocketMono::Launch()
{
    Audio().PlayEFF("yanhuoso");
    Start("Climb", Climb());
}

Routine RocketMonkeyPage::RocketMono::Climb()
{
    while (true) {
        co_await NextStep();
        if (node->Position().y >= burstHeight) {
            ps->Stop();
            page->Boom();
            // Boom has destroyed this node, so the routine must end without touching it.
            co_return;
        }
        // Each step is 0.0045 longer than the last, so 100 steps make the rocket 0.45 units a step
        // faster.
        speed += 0.0045f;
        node->SetY(node->Position().y + speed);
    }
}

// The cord

void RocketFireLineController::OnCreate()
{
    for (const Ref<Node>& child : node->Children())
        child->Add<PointMono>();
    // The order of the children matters: new links go in between the first and the second.
    firstRb = node->Children().at(0)->Get<Body2D>();
    nextConnect = node->Children().at(1);
    page = node->GetAbove<RocketMonkeyPage>();
    maxY = page->node->Find("Rocket/Down")->Position().y;
}

void RocketFireLineController::GenSeg()
{
    if (isLaunch)
        return;
    // Tested before counting: at 100 a link is still added, making 101, and the next pull breaks
    // the cord.
    if (count > mostLinks) {
        isLaunch = true;
        Audio().PlayEFF("shengziduan");
        page->ReadyLaunch();
        firstRb->type = BodyType::Dynamic;
        // The loose cord is done with: it falls through the grass and away.
        for (const Ref<Collider2D>& collider : node->GetInSubtree<Collider2D>())
            collider->SetEnabled(false);
        return;
    }
    Vibrate(18, 0, 0.8f, 0.6f);
    Audio().PlayEFF(Random::Int(0, 2) == 0 ? "chuanlianda" : "chuanlianda2");
    ++count;
    // Splices the copy in beside the first body: with A first and B next, B-A becomes B-C-A, and
    // the following pull gives B-C-D-A.
    const Ref<Node> link = nextConnect->Copy(node);
    const Ref<Body2D> linkBody = link->Get<Body2D>();
    nextConnect->Get<SpringJoint2D>()->connectedBody = linkBody;
    nextConnect->Get<DistanceJoint2D>()->connectedBody = linkBody;
    link->Get<SpringJoint2D>()->connectedBody = firstRb;
    link->Get<DistanceJoint2D>()->connectedBody = firstRb;
    const Vec3 angles = link->Angles();
    link->SetAngles({angles.x, angles.y, 0});
    link->name = "Seg";
    nextConnect = link;
}

void RocketFireLineController::PointMono::OnCreate()
{
    controller = node->GetAbove<RocketFireLineController>();
    rb = node->Get<Body2D>();
    lr = node->Get<Line>();
    spr = node->Get<SpringJoint2D>();
}

void RocketFireLineController::PointMono::OnUpdate()
{
    if (lr && spr && spr->connectedBody) {
        const Vec3 from = node->Position();
        const Vec3 to = spr->connectedBody->node->Position();
        lr->points = {from - Vec3(0, 0, lineNearer), to - Vec3(0, 0, lineNearer)};
    }
    if (node->Position().y < lostBelow) {
        node->Destroy();
        return;
    }
    const Vec2 finger = Input::WorldPosition();
    // Once the cord has broken, a link higher than half a unit below the finger is drawn to it, a
    // single time; isOK also ends dragging for it.
    if (!isOK && controller->isLaunch && node->Position().y > finger.y - 0.5f) {
        isOK = true;
        rb->MoveTo(finger, 0.1f);
    }
}

void RocketFireLineController::PointMono::OnColliderPress(const PointerEvent& event)
{
    if (isOK || IsGameLevelPaused())
        return;
    // Keeps the gap between grip and link, so that the link doesn't jump to the finger.
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    startPos = event.position;
}

void RocketFireLineController::PointMono::OnColliderDrag(const PointerEvent& event)
{
    if (isOK || IsGameLevelPaused())
        return;
    const Vec2 at = event.WorldPosition() + posDelta;
    rb->MovePosition({at.x, std::min(at.y, controller->maxY)});
    // A pull counts once the finger is below where it began and far enough from there.
    if (event.position.y < startPos.y && Distance(event.position, startPos) > pull) {
        // Starting afresh here lets one long stroke count several times: begun at 900, a straight
        // pull counts below 860, say at 855, and the next below 815.
        startPos = event.position;
        controller->GenSeg();
    }
}

// The sparks

void ParticalController::OnCreate()
{
    // At most four children serve as patterns for the sparks, and Sparks needs at least one.
    for (const Ref<Node>& child : node->Children())
        if (std::ssize(particals) < 4)
            particals.push_back(child);
}

void ParticalController::OnDestroy()
{
    Audio().StopEFF("yanhuopeng");
}

void ParticalController::Play()
{
    Start("Sparks", Sparks());
}

void ParticalController::Stop()
{
    // The base is named because the Stop without arguments hides the one that takes a name.
    Controller::Stop("Sparks");
}

Routine ParticalController::Sparks()
{
    float t = 0;
    while (true) {
        t += 11 * Time::Delta();
        shortest = Lerp(shortest, 0.01f, t);
        longest = Lerp(longest, 0.05f, t);
        // Placed outside the rocket, so that sparks neither climb with it nor vanish when it is
        // destroyed.
        const Ref<Node> spark = particals[Random::Int(0, std::ssize(particals))]->Copy(node->Parent()->Parent());
        spark->SetPosition(node->Position());
        spark->SetActive(true);
        spark->Add<ParticalMono>();
        const float r = Random::Float(-1, 1);
        const float b = static_cast<float>(Random::Int(3, 5));
        // The downward speed is 3 or 4 and the sideways one no greater, so sparks fly within 45
        // degrees of straight down: 0.5 and 4 give (2, -4).
        spark->Get<Body2D>()->velocity = {r * b, -b};
        Vibrate(15, 0, Random::Float(0.4f, 0.8f), Random::Float(0.4f, 0.6f));
        Audio().CheckEff("yanhuopeng");
        co_await Seconds(Random::Float(shortest, longest));
    }
}

void ParticalController::ParticalMono::OnCreate()
{
    node->Destroy(2);
}

} // namespace game
