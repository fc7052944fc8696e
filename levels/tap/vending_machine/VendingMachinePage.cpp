#include "levels/tap/vending_machine/VendingMachinePage.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/Drawable.h"
#include "toolkit/drag/BodyDrag.h"
#include "toolkit/drag/Reach.h"

#include <fmt/format.h>

namespace game {
namespace {

const Color litCount{0.894f, 0.674f, 0.36f, 1};
const Color chaseOn{1, 1, 1, 1};
const Color chaseOff{0.5f, 0.5f, 0.5f, 1};
/// A held coin within this of the slot's middle across, and from just below it to this far above, is at its mouth.
constexpr float mouthHalfWidth = 50;
constexpr float mouthBelow = 10;
constexpr float mouthAbove = 100;
/// Pushed this far below the slot it goes in; pulled this far above it, it comes out of the mouth again.
constexpr float pushedIn = 30;
constexpr float pulledOut = 100;
/// The lowest band of the screen, which a held coin never enters.
constexpr float lowBand = 200;
/// Below the machine's front, so that it shows only through the slit.
constexpr int behindMachine = 2;
constexpr int blowsToLoosen = 10;

Ref<Drawable> PictureOf(Ref<Node> node)
{
    return node->Get<Drawable>();
}

} // namespace

REGISTER_COMPONENT(VendingMachinePage);
REGISTER_COMPONENT(VendingMachineCoinController);
REGISTER_COMPONENT(VendingMachineController);

// The page

void VendingMachinePage::OnCreate()
{
    coinInRt = node->Find("CoinIn");
    targetItem = node->Find("VendingMachine/Item01");
    lights = node->Find("VendingMachine/Lights");
    parObj = node->Find("Par");
    parPos = Vec2(lights->Child(5)->Position());
}

void VendingMachinePage::AddOneCoin()
{
    // The count has a lamp for each of five coins, and the fifth sets the chase going: a coin after it is not counted.
    if (isCoinComplete || coinCount >= coinsWanted)
        return;
    ++coinCount;
    PictureOf(node->Find(fmt::format("VendingMachine/CountBar/Light0{}", coinCount)))->ColorTo(litCount, 0.15f);
    if (coinCount == coinsWanted) {
        Start("LightChase", LightChase());
        coinInRt->SetParent(node->Find("VendingMachine"));
    }
}

Routine VendingMachinePage::LightChase()
{
    const int n = lights->ChildCount();
    const int steps = 3 * n + 6;
    for (int i = 0; i < steps; ++i) {
        PictureOf(lights->Child(i % n))->color = chaseOn;
        const Ref<Node> before = lights->Child((i - 1 + n) % n);
        After(0.2f, [before] {
            Audio().PlayEFF(fmt::format("paomadeng{}", Random::Int(1, 3)));
            PictureOf(before)->color = chaseOff;
        });
        co_await Seconds(0.08f);
    }
    Start(Sparks());
    co_await Seconds(1);
    const float tilt = steps * 0.05f;
    targetItem->ScaleTo(1.1f, tilt).SetEase(Ease::Linear);
    targetItem->RotateTo(20.f, tilt, Space::Local).SetEase(Ease::Linear).OnComplete(this, [this] {
        isCoinComplete = true;
    });
    for (int i = 0; i < 5; ++i) {
        if (i > 0)
            co_await Seconds(tilt / 5);
        Audio().PlayEFF(fmt::format("kazhu{}", Random::Int(1, 4)));
    }
}

Routine VendingMachinePage::Sparks()
{
    for (int i = 0; i < 10; ++i) {
        const Ref<Node> spark = parObj->Copy(node);
        spark->SetPosition(Vec3(parPos, 0));
        spark->SetAngle(static_cast<float>(Random::Int(0, 360)));
        spark->SetActive(true);
        Vec2 way = Random::InUnitCircle();
        if (Length(way) < 1e-4f)
            way = {0, 1};
        spark->MoveTo(parPos + 1.4f * Normalized(way), 0.5f).OnComplete(spark, [spark] { spark->Destroy(); });
        co_await NextFrame();
    }
}

void VendingMachinePage::FallItem()
{
    const Ref<Body2D> body = targetItem->Get<Body2D>();
    targetItem->KillTweens();
    body->type = BodyType::Dynamic;
    body->angularVelocity = 100;
    Win();
    After(0.6f, [] { Audio().PlayEFF("luodi"); });
}

// A coin

void VendingMachineCoinController::OnCreate()
{
    page = node->GetAbove<VendingMachinePage>();
    uIDepth = UIDepth::Of(node);
    rb = node->Get<Body2D>();
    up = node->Find("Up");
    down = node->Find("Down");
}

bool VendingMachineCoinController::IsHeldHere() const
{
    return page->currentObj == node;
}

void VendingMachineCoinController::OnPointerDown(const PointerEvent& event)
{
    if (isOk || page->currentObj || IsGameLevelPaused())
        return;
    page->currentObj = node;
    uIDepth->SetOrder(SortingLayer::GameUI, page->sortId++);
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    down->SetActive(false);
    up->SetActive(true);
    PickUp(*rb);
    rb->SetRotation(0);
    rb->FreezeAll();
    isIn = false;
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF(fmt::format("yingbi{}", Random::Int(1, 3)));
}

void VendingMachineCoinController::OnDrag(const PointerEvent& event)
{
    if (isOk || !IsHeldHere() || IsGameLevelPaused())
        return;
    node->SetPosition(Reach::Nearest(node, event.WorldPosition() + posDelta));
    const Vec2 slot = page->coinInRt->Position(Space::Anchored);
    const Vec2 size = node->Size();
    Vec2 at = node->Position(Space::Anchored);
    if (isIn) {
        node->SetAnchoredPosition({slot.x, at.y});
        if (at.y >= slot.y + pulledOut) {
            isIn = false;
            uIDepth->SetOrder(SortingLayer::GameUI, page->sortId++);
        } else if (at.y < slot.y - pushedIn) {
            PushIn();
        }
        return;
    }
    at.x = std::clamp(at.x, -Screen::width / 2 + size.x / 2, Screen::width / 2 - size.x / 2);
    at.y = std::clamp(at.y, -Screen::height / 2 + size.y / 2 + lowBand, Screen::height / 2 - size.y / 2);
    node->SetAnchoredPosition(at);
    if (at.x > slot.x - mouthHalfWidth && at.x < slot.x + mouthHalfWidth && at.y > slot.y - mouthBelow &&
        at.y < slot.y + mouthAbove) {
        isIn = true;
        uIDepth->SetOrder(SortingLayer::GameUI, behindMachine);
    }
}

void VendingMachineCoinController::OnPointerUp(const PointerEvent&)
{
    if (isOk || !IsHeldHere())
        return;
    page->currentObj = nullptr;
    if (isIn) {
        PushIn();
    } else {
        down->SetActive(true);
        up->SetActive(false);
        rb->Unfreeze();
        rb->gravityScale = 5;
    }
    Vibrate(15, 0, 0.8f, 0.4f);
}

void VendingMachineCoinController::PushIn()
{
    isOk = true;
    if (IsHeldHere())
        page->currentObj = nullptr;
    Vibrate(15, 0, 0.8f, 1);
    Audio().PlayEFF("yinbicharu");
    const Vec2 slot = page->coinInRt->Position(Space::Anchored);
    node->MoveTo(slot - Vec2(0, 130), 0.2f, Space::Anchored).SetEase(Ease::InCubic).OnComplete(this, [this] {
        page->AddOneCoin();
        node->Destroy();
    });
}

// The machine

void VendingMachineController::OnCreate()
{
    page = node->GetAbove<VendingMachinePage>();
}

void VendingMachineController::OnPointerDown(const PointerEvent&)
{
    if (!page->isCoinComplete || count >= blowsToLoosen || IsGameLevelPaused())
        return;
    node->ShakePosition(
        0.1f,
        {.strength = Vec3(static_cast<float>(Random::Int(20, 30))), .vibrato = Random::Int(40, 50), .randomness = 90});
    page->Item()->TurnBy({0, 0, 5}, 0.1f, Space::Local);
    const float r1 = Random::Float(0.5f, 1);
    const float r2 = Random::Float(0.2f, 1);
    Vibrate(15, 0, r1, r2);
    Audio().PlayEFF("dameng1");
    Audio().PlayEFF(fmt::format("kazhu{}", Random::Int(2, 4)));
    if (++count == blowsToLoosen)
        page->FallItem();
}

} // namespace game
