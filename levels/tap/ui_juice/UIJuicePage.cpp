/*
 * Each frame, unless the level is paused, the jug's tilt decides whether its stream fills or
 * drains; a full stream raises the juice through AddJuice, and a drained one asks StopJuice to
 * judge the glass. The contacts of the juice's surface set isTrigger and isExit, which that
 * judgement reads: inside the mark brings the straw and wins, past it swaps the glass, and neither
 * leaves the player free to pour on. isJudging holds off further judgements meanwhile.
 */
#include "levels/tap/ui_juice/UIJuicePage.h"

#include "engine/core/Log.h"
#include "engine/physics2d/Body2D.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

/// Tipped past this, the jug pours.
constexpr float pouringAngle = 90;
// Added to or taken from the stream's fill each frame, so a full stream takes about 20 frames to
// form and as many to run dry.
constexpr float streamStep = 0.05f;
/// The surface shows once the juice is this deep.
constexpr float surfaceDepth = 100;
constexpr float handStart = 4000;
constexpr float handAtGlass = 600;
constexpr float strawGravity = 9.8f;
/// Where the jug waits, off to the right, while the glass is swapped, in world units.
constexpr float cupAside = 20;
constexpr float glassAside = 2000;

} // namespace

REGISTER_COMPONENT(UIJuicePage);
REGISTER_COMPONENT(Cup_JuiceController);
REGISTER_COMPONENT(Water_JuiceController);

void UIJuicePage::OnCreate()
{
    Juice = node->Find("Juice");
    water = Juice->Find("cupbg/mask/water");
    spine_water = Juice->Get<Skeleton>("cupbg/mask/spine_water");
    hand = node->Find("handbg");
    straw = hand->Get<Body2D>("straw");
    cup = node->Find("cup");
    spinewaterDefaultPos = spine_water->node->Position();
    cupOriginalX = cup->Position().x;
}

Vec3 UIJuicePage::SurfacePosition() const
{
    const Rect rect = water->LocalRect();
    return water->ToWorld(Vec2(rect.Centre().x, rect.max.y));
}

void UIJuicePage::ExitTrigger()
{
    isTrigger = false;
    isExit = true;
}

void UIJuicePage::AddJuice()
{
    // One frame of pouring adds speed, 8 by default: from an empty glass the 13th call reaches 104
    // and is the first to pass surfaceDepth.
    const float height = std::clamp(water->Size().y + speed, 0.f, maxHeight);
    water->SetSize({water->Size().x, height});
    if (height > surfaceDepth)
        PlayAnimation();
}

void UIJuicePage::PlayAnimation()
{
    if (!isPlaying) {
        isPlaying = true;
        spine_water->node->SetActive(true);
        spine_water->Play("animation", true);
    }
    const Ref<Node> surface = spine_water->node;
    surface->SetAnchoredPosition(surface->AnchoredPosition() + Vec2(0, speed));
}

void UIJuicePage::StopJuice()
{
    // An upright, dry jug calls this every frame, so without the flag each frame would start
    // another routine. Only SwapGlass clears it; after BringStraw it stays set.
    if (isJudging)
        return;
    if (isTrigger) {
        isJudging = true;
        Start(BringStraw());
    } else if (isExit) {
        isJudging = true;
        Start(SwapGlass());
    }
}

Routine UIJuicePage::BringStraw()
{
    cup->SetActive(false);
    hand->SetActive(true);
    hand->SetAnchoredPosition({0, handStart});
    co_await hand->MoveYTo(handAtGlass, 1, Space::Anchored);
    // The straw has to leave the hand before the hand is hidden, or it would vanish with it.
    straw->node->SetParent(node);
    straw->gravityScale = strawGravity;
    hand->SetActive(false);
    Win();
}

Routine UIJuicePage::SwapGlass()
{
    Log("UIJuicePage: the juice stood at {} by {}", water->Size().x, water->Size().y);
    Audio().PlayEFF("cuowu");
    isPlaying = false;
    Failed();
    const Ref<Cup_JuiceController> jug = cup->Get<Cup_JuiceController>();
    cup->MoveXTo(cupAside, 0.3f);
    jug->SetEnabled(false);
    co_await Seconds(0.5f);
    co_await Juice->MoveXTo(glassAside, 0.5f, Space::Local);
    isExit = false;
    // The glass is emptied while it stands aside, then jumps to the other side and slides in as a
    // new one.
    water->SetSize({water->Size().x, 0});
    spine_water->node->SetActive(false);
    Juice->SetX(-glassAside, Space::Local);
    co_await Juice->MoveXTo(0, 0.5f, Space::Local);
    // The saved position is in world space, taken with the glass in its place, so it is restored
    // only once the glass is back there.
    spine_water->node->SetPosition(spinewaterDefaultPos);
    co_await cup->MoveXTo(cupOriginalX, 0.3f);
    jug->SetEnabled(true);
    isJudging = false;
}

void Cup_JuiceController::OnCreate()
{
    page = node->GetAbove<UIJuicePage>();
    water = node->Get<Image>("water");
}

void Cup_JuiceController::OnBeginDrag(const PointerEvent&)
{
    if (IsGameLevelPaused())
        return;
    Audio().PlayAMB("daoshui");
}

void Cup_JuiceController::OnEndDrag(const PointerEvent&)
{
    Audio().StopAMB("daoshui");
    node->RotateTo(Vec3(0, 0, min), 0.2f, Space::Local);
}

void Cup_JuiceController::OnUpdate()
{
    if (IsGameLevelPaused())
        return;
    if (node->Angle(Space::Local) > pouringAngle) {
        water->fillOrigin = Side::Top;
        water->fillAmount = std::min(water->fillAmount + streamStep, 1.f);
        if (water->fillAmount >= 1)
            page->AddJuice();
    } else {
        water->fillOrigin = Side::Bottom;
        water->fillAmount = std::max(water->fillAmount - streamStep, 0.f);
        if (water->fillAmount <= 0)
            page->StopJuice();
    }
}

void Cup_JuiceController::OnLateUpdate()
{
    // The stream hangs straight down from the spout, after the jug has turned in this frame, to the juice's surface.
    const Ref<Node> stream = water->node;
    stream->SetAngle(0);
    const float drop = stream->Position().y - page->SurfacePosition().y;
    // The drop is in world units, so dividing by the world scale gives the stream's own size: a
    // drop of 6 at a scale of 0.01 gives 600. A spout below the surface gives 0 instead of a
    // negative size.
    stream->SetSize({stream->Size().x, std::max(drop, 0.f) / stream->WorldScale().y});
}

void Water_JuiceController::OnCreate()
{
    page = node->GetAbove<UIJuicePage>();
}

void Water_JuiceController::OnTriggerBegin(const Contact2D&)
{
    page->EnterTrigger();
}

void Water_JuiceController::OnTriggerEnd(const Contact2D&)
{
    page->ExitTrigger();
}

} // namespace game
