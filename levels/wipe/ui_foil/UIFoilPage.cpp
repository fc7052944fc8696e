#include "levels/wipe/ui_foil/UIFoilPage.h"

#include "engine/core/Random.h"

namespace game {
namespace {

/// How far one stroke may carry a bubble, in world units.
constexpr float strokeLength = 0.5f;
constexpr float turnSeconds = 0.5f;
constexpr float stretchSeconds = 0.2f;
/// The slide out from under the film, along the last stroke's grip, and the shrinking away.
constexpr float slideFactor = 5;
constexpr float slideSeconds = 0.2f;
constexpr float shrinkSeconds = 0.8f;

} // namespace

REGISTER_COMPONENT(UIFoilPage);
REGISTER_COMPONENT(FoilController);

// The page

void UIFoilPage::OnCreate()
{
    screen = node->Find("phone/screen");
}

void UIFoilPage::OnPointerDown(const PointerEvent& event)
{
    for (Ref<Node> under = event.pressed; under && under != node; under = under->Parent())
        if (under->name == "screen") {
            Audio().PlayEFF("Touchscreen");
            return;
        }
}

void UIFoilPage::CheckWin()
{
    if (IsWin)
        return;
    for (const Ref<Node>& bubble : screen->Children())
        if (bubble->IsActive())
            return;
    Win();
}

// A bubble

void FoilController::OnCreate()
{
    page = node->GetAbove<UIFoilPage>();
    defaultSize = node->Size();
}

void FoilController::OnBeginDrag(const PointerEvent& event)
{
    if (IsOk)
        return;
    isStrokeSpent = false;
    beginPos = node->Position();
    direction = Vec2(beginPos) - event.WorldPosition();
    node->SpinTo(node->Angle(Space::Local) + static_cast<float>(Random::Int(-30, 30)), turnSeconds, Space::Local);
    const float k = Random::Float(1.2f, 1.5f);
    const Vec2 size = node->Size();
    node->ResizeTo(std::abs(direction.x) > std::abs(direction.y) ? Vec2(size.x * k, size.y) : Vec2(size.x, size.y * k),
                   stretchSeconds);
}

void FoilController::OnDrag(const PointerEvent& event)
{
    if (IsOk || isStrokeSpent)
        return;
    // The stroke's reach is measured where the bubble would go, not where it was: a fast flick that jumps far in one
    // event carries it no farther than a slow one.
    Vec2 move = event.WorldPosition() + direction - Vec2(beginPos);
    if (Length(move) >= strokeLength) {
        move *= strokeLength / Length(move);
        isStrokeSpent = true;
    }
    node->SetPosition(Vec3(Vec2(beginPos) + move, 0));
}

void FoilController::OnEndDrag(const PointerEvent&)
{
    if (!IsOk)
        node->ResizeTo(defaultSize, stretchSeconds);
}

void FoilController::OnTriggerBegin(const Contact2D& contact)
{
    if (IsOk || contact.node->name != "phone" || direction == Vec2(0))
        return;
    IsOk = true;
    Audio().CheckEff("Squeaky");
    node->MoveTo(node->Position() + Vec3(direction * slideFactor, 0), slideSeconds);
    node->ScaleTo(0, shrinkSeconds).OnComplete(this, [this] {
        node->SetActive(false);
        page->CheckWin();
    });
}

} // namespace game
