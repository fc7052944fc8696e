/*
 * Runs a tossing game one coin at a time: pointer handlers record the finger, the physics step
 * moves a held coin after it, and the frame update watches the coin's height against underY plus
 * basicDistance. Rising past that line turns the coin edge-on; sinking back while centred and
 * edge-on sets lockX, which leads to PushCoin. PushCoin sets isOk, after which the coin ignores
 * input, and calls the page's AddCoin, which makes the next coin or wins the level.
 */
#include "levels/physics/coin_slot/CoinPage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int barCoins = 8;
constexpr float edgeOn = -90;
/// How far from the centre a coin must be to be lined up with the slot, and where it is slowed down over it.
constexpr float centreBand = 80;
constexpr float slowBand = 50;
constexpr float flingGravity = 8;
constexpr float pushGravity = 9;

Vec2 WorldPointOf(Vec2 pixels)
{
    return Camera::Main()->ScreenToWorld(pixels);
}

} // namespace

REGISTER_COMPONENT(CoinPage);
REGISTER_COMPONENT(CoinController);

void CoinPage::OnCreate()
{
    underRt = node->Find("Under");
    underY = underRt->AnchoredPosition().y;
    shadowRt = node->Find("CoinShadow");
    shadowRt->SetScale(Vec3(0, 0, 1));
    coinPrefab = node->Find("Coin");
    fill = node->Get<Image>("Progress/Fill");
}

void CoinPage::OnStart()
{
    CreateCoin();
}

void CoinPage::CreateCoin()
{
    const Ref<Node> coin = coinPrefab->Copy(node);
    const float side = Random::Float() > 0.5f ? -1 : 1;
    coin->SetAnchoredPosition({side * Screen::width / 3, Screen::height / 2 + 100});
    coin->SetActive(true);
}

// A coin adds 0.125 to the bar, so three bring it to 0.375 and the eighth to 1. The next coin is
// made here at once, while the last one still has its 3 seconds to live.
void CoinPage::AddCoin()
{
    ++count;
    fill->KillTweens();
    TweenFloat(fill, fill->fillAmount, std::clamp(count * 0.125f, 0.f, 1.f), 0.2f,
               [image = fill](float amount) { image->fillAmount = amount; });
    if (count != barCoins) {
        CreateCoin();
        return;
    }
    const Ref<Node> image = node->Find("Progress/Image");
    image->ScaleTo(0, 0.2f);
    const Ref<Node> done = node->Find("Progress/True");
    Sequence(done).Append(done->ScaleTo(1.2f, 0.15f)).Append(done->ScaleTo(1.1f, 0.1f));
    Win();
}

void CoinController::Describe(Fields& fields)
{
    fields("basicDistance", basicDistance);
}

void CoinController::OnCreate()
{
    page = node->GetAbove<CoinPage>();
    rb = node->Get<Body2D>();
    rt = node;
    uIDepth = UIDepth::Of(node);
}

float CoinController::Turn() const
{
    return DeltaAngle(0, rb->Rotation());
}

void CoinController::RecordLastPos(Vec2 position)
{
    if (lastPosList.size() > 9)
        lastPosList.erase(lastPosList.begin());
    lastPosList.push_back(position);
}

// OnPhysicsStep also records the pointer while the coin is held, so a finger kept still for ten
// steps fills the list with one position. Then `position` itself comes back and the release gives
// no throw.
Vec2 CoinController::GetLastPos(Vec2 position) const
{
    for (auto sample = lastPosList.rbegin(); sample != lastPosList.rend(); ++sample)
        if (const Vec2 d = *sample - position; d.x * d.x + d.y * d.y >= 1e-10f)
            return *sample;
    return position;
}

void CoinController::OnPointerDown(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    Audio().PlayEFF("yingbi" + std::to_string(Random::Int(1, 3)));
    if (IsLow())
        ShakeAnim();
    isDown = true;
    lastPosList.clear();
    RecordLastPos(event.position);
    pointerData = event;
    // Keeps the gap between finger and coin, so the coin does not jump to the fingertip when it is
    // taken.
    posDelta = Vec2(node->Position()) - WorldPointOf(event.position);
    rb->gravityScale = 0;
    rb->velocity = {};
}

void CoinController::OnDrag(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    pointerData = event;
    RecordLastPos(event.position);
}

void CoinController::OnPointerUp(const PointerEvent& event)
{
    if (isOk)
        return;
    node->KillTweens();
    isDown = false;
    if (lockX) {
        PushCoin();
        return;
    }
    rb->velocity = {};
    const Vec2 from = GetLastPos(event.position);
    const Vec2 way = event.position - from;
    const float distance = Length(way);
    const Vec2 direction = distance > 0 ? way / distance : Vec2();
    // The impulse is half the distance in pixels, kept between 2 and 150: 100 pixels give 50, 500
    // give 150. Without movement the direction is zero, so the lower limit adds nothing.
    rb->AddImpulse(direction * std::clamp(0.5f * distance, 2.f, 150.f));
    rb->gravityScale = flingGravity;
}

// Swings the coin to and fro, then calls itself again, so each round reads the height afresh;
// killing the node's tweens ends it. At the slot's height it swings to 5 degrees in 0.2 seconds,
// from basicDistance up to 15 degrees in 0.5.
void CoinController::ShakeAnim()
{
    node->KillTweens();
    const float k = std::clamp(std::max(0.f, Height() - page->underY) / basicDistance, 0.f, 1.f);
    const float angle = 10 * k + 5;
    const float seconds = 0.3f * k + 0.2f;
    rb->Unfreeze();
    Sequence(node)
        .Append(node->RotateTo(-angle, seconds, Space::Local).SetEase(Ease::InOutSine))
        .Append(node->RotateTo(angle, seconds, Space::Local).SetEase(Ease::InOutSine))
        .OnComplete(this, [this] { ShakeAnim(); });
}

void CoinController::OnPhysicsStep()
{
    if (isOk || IsGameLevelPaused())
        return;
    if (std::abs(node->AnchoredPosition().x) < slowBand)
        rb->velocity.x *= 0.85f;
    // A low coin that is neither held nor locked may tilt only between -20 and 20 degrees, so it
    // lies flat. Otherwise the lower limit of -90 leaves room for the edge-on turn.
    const float least = IsLow() && !isDown && !lockX ? -20 : -90;
    const float turn = Turn();
    if (turn < least)
        rb->SetRotation(least);
    else if (turn > 20)
        rb->SetRotation(20);
    if (isDown) {
        const Vec2 pointer = WorldPointOf(pointerData.position);
        const Vec2 wanted(lockX ? page->node->Position().x : posDelta.x + pointer.x, posDelta.y + pointer.y);
        rb->MovePosition(Reach::Nearest(node, wanted));
        RecordLastPos(pointerData.position);
    }
}

void CoinController::OnUpdate()
{
    if (isOk || IsGameLevelPaused())
        return;
    const float y = Height();
    isCenter = std::abs(node->AnchoredPosition().x) < centreBand;
    // A locked coin goes in halfway down the band: with the default 350, at 175 above underY.
    // Letting go sooner pushes it in from OnPointerUp.
    if (lockX) {
        if (y <= page->underY + basicDistance / 2) {
            PushCoin();
            return;
        }
    } else {
        const float h = std::clamp(std::max(0.f, y - page->underY) / basicDistance, 0.f, 1.f);
        page->shadowRt->SetScale(Vec3(1 - h, 1 - h, 1));
        page->shadowRt->SetAnchoredPosition({node->AnchoredPosition().x, page->underY - 90});
    }
    // isUpper remembers the side of the line, so a crossing starts its turn once and not every
    // frame. Going back up also clears lockX.
    if (y > page->underY + basicDistance && !isUpper) {
        isUpper = true;
        lockX = false;
        uIDepth->SetOrder(SortingLayer::GameUI, 20);
        node->KillTweens();
        rb->Unfreeze();
        node->RotateTo(edgeOn, 0.2f, Space::Local).OnComplete(this, [this] {
            rb->SetRotation(edgeOn);
            node->SetAngle(edgeOn, Space::Local);
            rb->freezeRotation = true;
        });
    } else if (y <= page->underY + basicDistance && isUpper) {
        isUpper = false;
        // The turn on the way up takes 0.2 seconds, so a coin that sinks back before it has passed
        // -70 degrees tips flat even over the slot.
        if (isCenter && Turn() < -70) {
            lockX = true;
            uIDepth->SetOrder(SortingLayer::GameUI, 5);
        } else {
            node->KillTweens();
            rb->Unfreeze();
            if (!isDown) {
                node->RotateTo(10, 0.1f, Space::Local);
            } else {
                node->RotateTo(20, 0.2f, Space::Local).OnComplete(this, [this] { ShakeAnim(); });
            }
        }
    }
}

void CoinController::PushCoin()
{
    isOk = true;
    node->KillTweens();
    // With the collider off and x and rotation frozen, the coin falls straight down and nothing
    // can stop or tilt it.
    node->Get<Collider2D>()->SetEnabled(false);
    node->SetAngle(edgeOn, Space::Local);
    rb->SetRotation(edgeOn);
    rb->gravityScale = pushGravity;
    rb->SetPosition({page->node->Position().x, node->Position().y});
    rb->freezeX = true;
    rb->freezeRotation = true;
    page->shadowRt->SetScale(Vec3(0, 0, 1));
    node->Destroy(3);
    page->AddCoin();
    Audio().PlayEFF("yinbicharu");
    Vibrate(15, 0, 0.8f, 0.3f);
}

void CoinController::OnCollisionBegin(const Contact2D& contact)
{
    if (Length(contact.relativeVelocity) <= 3)
        return;
    Audio().PlayEFF("yingbipengzhuang" + std::to_string(Random::Int(1, 4)));
    Vibrate(15, 0, 0.8f, 0.6f);
}

} // namespace game
