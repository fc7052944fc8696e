#include "levels/tap/lasso_doll/LassoDollPage.h"

#include "engine/core/Random.h"

namespace game {
namespace {

constexpr int popsToWin = 9;
constexpr float slowGrip = 0.3f;
/// How high a doll may come, as a share of its height, and how close below that it pops.
constexpr float reach = 1 / 2.5f;
constexpr float popMargin = 10;
constexpr float impulsePerUnit = 20;
constexpr float spinPerDegree = 10;
/// A popped doll is off the screen long before this.
constexpr float flightSeconds = 3;

} // namespace

REGISTER_COMPONENT(LassoDollPage);
REGISTER_COMPONENT(LassoDollController);

void LassoDollPage::CheckWin()
{
    if (!IsWin && OutCount >= popsToWin)
        Win();
}

void LassoDollController::OnCreate()
{
    page = node->GetAbove<LassoDollPage>();
    rt = node;
    rb = node->Get<Body2D>();
    originAnchorPos = rt->AnchoredPosition();
}

bool LassoDollController::Ignores() const
{
    return isOut || IsGameLevelPaused() || page->IsWin;
}

float LassoDollController::Grip() const
{
    return rt->AnchoredPosition().y > originAnchorPos.y + rt->Size().y / 4 ? 1 : slowGrip;
}

void LassoDollController::OnPointerDown(const PointerEvent& event)
{
    if (Ignores())
        return;
    node->KillTweens();
    const Vec2 pointer = event.WorldPosition();
    grip = Grip();
    posDelta = Vec2(node->Position()) - grip * pointer;
    startPos = pointer;
    lastPointer = pointer;
}

void LassoDollController::OnDrag(const PointerEvent& event)
{
    if (Ignores())
        return;
    const Vec2 pointer = event.WorldPosition();
    const float k = Grip();
    // The offset belongs to its factor: taken anew at the change, from where the finger was, the doll goes on from
    // where it is instead of jumping by the difference of the factors times the pointer's place.
    if (k != grip) {
        posDelta = Vec2(node->Position()) - k * lastPointer;
        grip = k;
    }
    lastPointer = pointer;
    node->SetPosition(Vec3(posDelta + k * pointer, 0));
    const float height = rt->Size().y;
    const float y = std::clamp(rt->AnchoredPosition().y, originAnchorPos.y, originAnchorPos.y + height * reach);
    rt->SetAnchoredPosition({originAnchorPos.x, y});
    if (y >= originAnchorPos.y + height * reach - popMargin && !isOut)
        Pop(pointer);
    Audio().CheckEff("zizi");
}

void LassoDollController::Pop(Vec2 pointer)
{
    const Vec2 pull = pointer - startPos;
    const float length = Length(pull);
    const Vec2 direction = length > 0 ? pull / length : Vec2(0, 1);
    rb->type = BodyType::Dynamic;
    rb->AddImpulse(direction * length * impulsePerUnit);
    rb->angularVelocity = spinPerDegree * SignedAngle({0, 1}, direction);
    isOut = true;
    // Out of its slot it flies in front of the crate.
    node->BringToFront();
    node->Destroy(flightSeconds);
    ++page->OutCount;
    page->CheckWin();
    Vibrate(15, 0, 0.8f, 0.2f);
    Audio().PlayEFF("pinggai", Random::Float(0.8f, 1.2f));
    Audio().StopEFF("zizi");
}

void LassoDollController::OnPointerUp(const PointerEvent&)
{
    if (IsGameLevelPaused() || page->IsWin)
        return;
    Audio().StopEFF("zizi");
    if (isOut)
        return;
    rt->MoveTo(originAnchorPos, 0.6f, Space::Anchored).SetEase(Ease::OutBounce);
    Vibrate(15, 0, 0.8f, 0.8f);
}

} // namespace game
