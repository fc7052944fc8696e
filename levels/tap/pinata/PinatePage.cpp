/*
 * A press on a piece throws off bits and makes the pinata shake and swing away from the finger.
 * Presses on the main and static pieces raise a counter that drains with time, while any other
 * piece flies off at its second press. Once quick tapping has pushed the counter past its limit,
 * the pinata's update bursts the remaining loose pieces, has the page start streamers and candy,
 * and wins. The pinata gives each of its children the piece component, and the piece with a face
 * hooks into onDown so that it cries at every hit.
 */
#include "levels/tap/pinata/PinatePage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Drawable.h"

namespace game {
namespace {

// The count must exceed this, so 25 is needed. Five taps a second against a drain of 1.25 gain
// 3.75, which takes about seven seconds; at 1.25 taps a second or fewer the count does not build
// up.
constexpr int burstAfter = 24;
constexpr float drainSeconds = 0.8f;
/// The pinata's speed on each axis, in world units a second.
constexpr float mostSpeed = 130;
constexpr float shakeSeconds = 0.08f;
constexpr float pieceLifetime = 3;
constexpr float cryingSeconds = 0.5f;
constexpr int candyCount = 30;
constexpr int streamerCount = 20;
constexpr float streamerLifetime = 4;

int Sign(float value)
{
    return (value > 0) - (value < 0);
}

/// The world point under the finger now.
Vec2 Pointer()
{
    return Input::WorldPosition();
}

/// Makes a hidden copy of one of the templates under the page, at a world point.
Ref<Node> CopyOf(const std::vector<Ref<Node>>& templates, Ref<Node> page, Vec2 at)
{
    // The list must not be empty; each caller checks that first. The caller also switches the copy
    // on.
    const Ref<Node> copy = Random::Pick(templates)->Copy(page);
    copy->SetPosition(Vec3(at, 0));
    return copy;
}

} // namespace

REGISTER_COMPONENT(PinatePage);
REGISTER_COMPONENT(PinateController);
REGISTER_COMPONENT(PinatePieceMono);
REGISTER_COMPONENT(PinateCandyMono);

// The page

void PinatePage::OnCreate()
{
    for (const Ref<Node>& child : node->Children())
        if (child->name.find("Partical") != std::string::npos)
            particals.push_back(child);
    lineRt = node->Find("Line");
    pinateRt = node->Find("Pinate");
    pointRt = node->Find("Point");
}

void PinatePage::OnUpdate()
{
    // The rope hangs from the knot to the pinata.
    const Vec2 point = pointRt->AnchoredPosition();
    const Vec2 down = -Vec2(pointRt->Up());
    // With the knot upright at (0, 0) and the pinata at (300, -300), the rope turns by 45 degrees,
    // and its length becomes about 424 if it starts at the knot.
    lineRt->SetAngle(SignedAngle(down, pinateRt->AnchoredPosition() - point));
    lineRt->SetSize({lineRt->Size().x, Distance(lineRt->AnchoredPosition(), pinateRt->AnchoredPosition())});
}

std::vector<Ref<Node>> PinatePage::Named(const std::string& name) const
{
    std::vector<Ref<Node>> found;
    // Active children are passed over, so it is the hidden templates that are found, not copies
    // already in flight.
    for (const Ref<Node>& child : node->Children())
        if (child->name == name && !child->IsActive())
            found.push_back(child);
    return found;
}

void PinatePage::EndItem()
{
    Start(EndBurst());
    Start(CandyShower());
}

Routine PinatePage::HitParticles(Vec2 point)
{
    if (particals.empty())
        co_return;
    const int count = Random::Int(10, 15);
    std::vector<Ref<Node>> bits;
    for (int i = 0; i < count; ++i) {
        const Ref<Node> bit = CopyOf(particals, node, point);
        bit->SetScale(Vec3(Random::Float(0.5f, 0.8f)));
        bit->SetAngle(static_cast<float>(Random::Int(0, 360)));
        bits.push_back(bit);
        // One copy is made in each frame, still hidden, and all are let go together afterwards.
        // This spreads the cost of copying, and the burst follows the press by as many frames as
        // there are bits.
        co_await NextFrame();
    }
    for (const Ref<Node>& bit : bits) {
        // Frames have passed since the copying, so a bit may be gone by now.
        if (!bit)
            continue;
        bit->SetActive(true);
        const Ref<Body2D> body = bit->Get<Body2D>();
        // The direction is brought to length 1, so the strength comes from the last draw alone.
        body->AddImpulse(Normalized(Vec2(Random::Float(-1, 1), Random::Float(-1, 1))) * Random::Float(10, 15));
        body->angularVelocity = static_cast<float>(Random::Int(10, 50));
        bit->Get<Drawable>()->FadeTo(0, 0.1f).SetDelay(0.3f).OnComplete(bit, [bit] { bit->Destroy(); });
    }
}

Routine PinatePage::CandyShower()
{
    const std::vector<Ref<Node>> candies = Named("EndItem");
    co_await NextFrame();
    if (candies.empty())
        co_return;
    for (int i = 0; i < candyCount; ++i) {
        const Vec2 at = Vec2(pinateRt->Position()) + Vec2(Random::Int(-2, 3), Random::Int(-4, -1));
        const Ref<Node> candy = CopyOf(candies, node, at);
        candy->Add<PinateCandyMono>();
        candy->SetActive(true);
        const Ref<Body2D> body = candy->Get<Body2D>();
        // With x at 0, normalising keeps only the sign of the draw: 0.7 sends the candy straight
        // up and -0.1 straight down. The second draw sets the strength.
        body->AddImpulse(Normalized(Vec2(0, Random::Float(-0.2f, 1))) * static_cast<float>(Random::Int(90, 120)));
        body->angularVelocity = static_cast<float>(Random::Int(-30, 30));
        Vibrate(15, 0, Random::Float(0.4f, 1), Random::Float(0.2f, 1));
        // Waiting after each even i lets two candies out in a frame, after a single one in the
        // first: 30 candies take 16 frames.
        if (i % 2 == 0)
            co_await NextFrame();
    }
}

Routine PinatePage::EndBurst()
{
    const std::vector<Ref<Node>> streamers = Named("EndPar");
    co_await NextFrame();
    if (streamers.empty())
        co_return;
    for (int i = 0; i < streamerCount; ++i) {
        const int a = Random::Int(-5, 6);
        const Vec2 at = Vec2(pinateRt->Position()) + Vec2(a, Random::Int(-6, 0));
        const Ref<Node> streamer = CopyOf(streamers, node, at);
        streamer->SetScale(Vec3(Random::Float(0.6f, 1)));
        streamer->SetActive(true);
        const Ref<Body2D> body = streamer->Get<Body2D>();
        // The offset a also picks the side: a streamer that starts left of the middle is pushed
        // left, one on the right goes right, by 2 to 3. At a = 0 the sign is 0 and it gets no
        // push.
        body->AddImpulse({0.1f * static_cast<float>(Random::Int(20, 30) * Sign(static_cast<float>(a))), 0});
        body->angularVelocity = static_cast<float>(Random::Int(-100, 100));
        streamer->Destroy(streamerLifetime);
        if (i % 2 == 0)
            co_await NextFrame();
    }
}

// The pinata

void PinateController::OnCreate()
{
    page = node->GetAbove<PinatePage>();
    rt = node;
    rb = node->Get<Body2D>();
    for (const Ref<Node>& child : node->Children())
        child->Add<PinatePieceMono>();
}

void PinateController::OnStart()
{
    Start("Drain", Drain());
}

Routine PinateController::Drain()
{
    for (;;) {
        // Stops at zero, so idle time does not count against later taps.
        if (mainClickCount > 0)
            --mainClickCount;
        co_await Seconds(drainSeconds);
    }
}

void PinateController::OnUpdate()
{
    // Each axis is limited by itself, so a diagonal swing can still reach about 184.
    rb->velocity = glm::clamp(rb->velocity, Vec2(-mostSpeed), Vec2(mostSpeed));
    if (isOK || mainClickCount <= burstAfter)
        return;
    // Set before anything bursts: the update runs this part once, and the pieces refuse presses
    // from here on.
    isOK = true;
    page->EndItem();
    Stop("Drain");
    Audio().PlayEFF("qiqiubaozha1");
    // Each piece leaves the pinata as it goes, so the same place is looked at again.
    for (int i = 0; i < node->ChildCount();) {
        const Ref<Node> child = node->Child(i);
        const Ref<PinatePieceMono> piece = child->Get<PinatePieceMono>();
        if (child->name == "Static_Piece" || !piece) {
            ++i;
            continue;
        }
        ExplodePiece(*piece);
    }
    page->Win();
}

void PinateController::OnDown(Vec2 pointer)
{
    page->Start(page->HitParticles(pointer));
    Vibrate(15, 0, 0.8f, 0.6f);
    Audio().PlayEFF("dameng" + std::to_string(Random::Int(1, 4)));
    rt->KillTweens();
    rt->ShakePosition(shakeSeconds, Shake{.strength = Vec3(30), .vibrato = 80, .randomness = 90});
    rt->ShakeRotation(shakeSeconds, Shake{.strength = Vec3(0, 0, 3), .vibrato = 30, .randomness = 90})
        .OnComplete(this, [this, pointer] {
            const Vec2 away = Vec2(rt->Position()) - pointer;
            const float d = Length(away);
            const float k = static_cast<float>(Random::Int(10, 20));
            // The old swing is dropped first, so quick hits do not add up their speed.
            rb->velocity = {};
            // The unit direction times d is the whole offset again, so a hit further from the
            // centre pushes harder. For an offset of (3, 4) and k = 10 the impulse is (30, 40) and
            // the spin 50.
            rb->AddImpulse(Normalized(away) * d * k);
            rb->angularVelocity = d * k * static_cast<float>(Sign(away.x));
        });
    onDown();
}

void PinateController::ExplodePiece(PinatePieceMono& piece)
{
    piece.isOK = true;
    const Ref<Node> pieceNode = piece.node;
    // Under the pinata's own parent the piece no longer belongs to the pinata. The burst loop in
    // OnUpdate relies on the child count falling here; without that it would not end.
    pieceNode->SetParent(rt->Parent());
    // Measured from the finger as it is now, so in the final burst too the pieces fly away from
    // it.
    const Vec2 away = Vec2(pieceNode->Position()) - Pointer();
    const float k = static_cast<float>(Random::Int(10, 20));
    // An impulse moves only a dynamic body, so the type has to change first.
    piece.rb->type = BodyType::Dynamic;
    piece.rb->AddImpulse(Normalized(away) * k);
    piece.rb->angularVelocity = Length(away) * k * static_cast<float>(Sign(away.x));
    pieceNode->Destroy(pieceLifetime);
    Vibrate(15, 0, 1, 0.4f);
    Audio().PlayEFF("pinata" + std::to_string(Random::Int(1, 6)));
}

// A piece

void PinatePieceMono::OnCreate()
{
    controller = node->GetAbove<PinateController>();
    rb = node->Get<Body2D>();
    if (node->ChildCount() == 2 && node->Find("Idle") && node->Find("Cry")) {
        idle = node->Find("Idle");
        cry = node->Find("Cry");
        // The eyes' resting place, from which every later glance is measured.
        originPos = idle->AnchoredPosition();
    }
}

void PinatePieceMono::OnStart()
{
    if (!IsFace())
        return;
    // Assigned, not added to a list: with two faces only the one started last would cry.
    controller->onDown = [this] { Cry(); };
    EyeAnim();
}

void PinatePieceMono::OnDestroy()
{
    // OnDown calls this without a check, so an empty function takes the place of the one that
    // would reach into the destroyed face.
    if (IsFace() && controller)
        controller->onDown = [] {};
}

void PinatePieceMono::OnColliderPress(const PointerEvent& event)
{
    if (isOK || controller->isOK || IsGameLevelPaused())
        return;
    controller->OnDown(event.WorldPosition());
    // Counted after OnDown, and for each piece apart: a loose piece only shakes the pinata at the
    // first press and comes off at the second.
    ++clickCount;
    if (node->name == "Static_Piece" || node->name == "Main_Piece")
        ++controller->mainClickCount;
    else if (clickCount > 1)
        controller->ExplodePiece(*this);
}

void PinatePieceMono::EyeAnim()
{
    // The glance restarts itself when it ends, and CryFor calls it as well. Clearing the old tween
    // keeps two such chains from running side by side.
    idle->KillTweens();
    idle->SetActive(true);
    cry->SetActive(false);
    // Taken from originPos and not from the present place, so the eyes stay within 25 of it on
    // each axis and do not wander off.
    const Vec2 to = originPos + Vec2(Random::Int(-25, 25), Random::Int(-25, 25));
    idle->MoveTo(Vec3(to, 0), Random::Float(0.2f, 0.4f), Space::Anchored)
        .SetDelay(Random::Float(0.4f, 0.7f))
        .OnComplete(this, [this] { EyeAnim(); });
}

void PinatePieceMono::Cry()
{
    // A hit during crying begins the half second afresh, and the earlier wait does not cut it
    // short.
    Stop("Cry");
    idle->SetActive(false);
    cry->SetActive(true);
    Start("Cry", CryFor());
}

Routine PinatePieceMono::CryFor()
{
    co_await Seconds(cryingSeconds);
    EyeAnim();
}

// A candy

void PinateCandyMono::OnCollisionBegin(const Contact2D& contact)
{
    const Ref<Body2D> own = node->Get<Body2D>();
    // Only a candy moving faster than 10 sounds, and only against a body whose name begins with
    // EndItem, so a settled heap stays quiet. The varied pitch or volume argument is drawn anew
    // for each knock.
    if (own && Length(own->velocity) > 10 && contact.body && contact.body->node->name.starts_with("EndItem"))
        Audio().PlayEFF("douzipeng", Random::Float(0.8f, 1.2f), 1);
}

} // namespace game
