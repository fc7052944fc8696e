#include "levels/wipe/brush_teeth/BrushTeethPage.h"

#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// Pixels that a drag event must cover to count as a brisk stroke.
constexpr float briskStroke = 30;
/// Opacity that one scrub takes from a stain, and below which it is gone.
constexpr float scrubStep = 0.05f;
constexpr float goneBelow = 0.1f;
/// Chance of foam at a scrub, and how far from the stain's middle, in world units.
constexpr float foamChance = 0.4f;
constexpr float foamSpread = 1.5f;
/// Opacity that foam loses each frame.
constexpr float foamFade = 0.01f;
/// The handle may hang this share of the brush's length over the side of the screen, so that the bristles reach the
/// teeth at both ends of the mouth.
constexpr Vec2 handleOverhang{0.45f, 0};

} // namespace

REGISTER_COMPONENT(BrushTeethPage);
REGISTER_COMPONENT(TeethBrushController);
REGISTER_COMPONENT(BubbleMono);

void TeethBrushController::OnCreate()
{
    page = node->GetAbove<BrushTeethPage>();
    left = node->Find("head2");
    right = node->Find("head1");
    bubble1 = page->node->Find("bubble1");
    bubble2 = page->node->Find("bubble2");
    star1 = page->node->Find("star1");
    star2 = page->node->Find("star2");
    teeth = page->node->Find("teeth");
    originalPos = node->Position();
}

void TeethBrushController::OnBeginDrag(const PointerEvent& event)
{
    if (isWin || IsGameLevelPaused())
        return;
    node->KillTweens();
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    lastPos = event.position;
}

void TeethBrushController::OnDrag(const PointerEvent& event)
{
    if (isWin || IsGameLevelPaused())
        return;
    node->SetPosition(Vec3(Reach::Nearest(node, event.WorldPosition() + posDelta, Space::World, handleOverhang), 0));
    const Vec2 d = event.position - lastPos;
    if (Length(d) > briskStroke) {
        isBrushing = true;
        if (d.x > 0) {
            right->SetActive(true);
            left->SetActive(false);
        } else if (d.x < 0) {
            left->SetActive(true);
            right->SetActive(false);
        }
    }
    lastPos = event.position;
}

void TeethBrushController::OnTriggerStay(const Contact2D& contact)
{
    if (isBrushing && !isWin && contact.node && contact.node->Parent() == teeth)
        Scrub(contact.node);
}

void TeethBrushController::Scrub(const Ref<Node>& stain)
{
    Audio().CheckEff("shuaya");
    Vibrate(5, 0, 0.5f, 0.1f);
    if (Random::Float() < foamChance)
        Foam(Vec2(stain->Position()));
    const Ref<Image> image = stain->Get<Image>();
    image->color.a -= scrubStep;
    if (image->color.a < goneBelow)
        stain->Destroy();
    isBrushing = false;
}

void TeethBrushController::Foam(Vec2 around)
{
    const Vec3 at(Random::Float(around.x - foamSpread, around.x + foamSpread),
                  Random::Float(around.y - foamSpread, around.y + foamSpread), 0);
    const Ref<Node> blob = (Random::Float() < 0.5f ? bubble1 : bubble2)->Copy(page->node);
    blob->SetPosition(at);
    blob->SetRotation(Quat(1, 0, 0, 0));
    // Under the brush, over the teeth.
    blob->SetSiblingIndex(node->SiblingIndex());
    blob->SetScale(0);
    blob->SetActive(true);
    blob->ScaleTo(1, 0.1f);
    blob->Add<BubbleMono>();
}

void TeethBrushController::OnUpdate()
{
    if (isWin || teeth->ChildCount() > 0)
        return;
    isWin = true;
    node->KillTweens();
    node->MoveTo(originalPos, 0.3f);
    Start(Finale());
}

Routine TeethBrushController::Finale()
{
    co_await Seconds(1);
    for (const Ref<Node>& star : {star1, star2})
        Sequence(star).Append(star->ScaleTo(1.5f, 0.25f)).Append(star->ScaleTo(1, 0.1f)).SetLoops(forever);
    Audio().PlayEFF("xingxing");
    page->Win();
}

void BubbleMono::OnUpdate()
{
    const float alpha = img->color.a - foamFade;
    if (alpha <= 0)
        node->Destroy();
    else
        img->color.a = alpha;
}

} // namespace game
