/*
 * Turns presses and drags into the ball's serve and the paddle's slide, and counts hits on the
 * brick up to the win. The page corrects the ball's velocity at each update, while the ball's own
 * component handles what it strikes and calls the page's Win() on the third hit. Both work on the
 * same body and heed IsWin: once it is set, hits, drags and the speed rule stop. isStart keeps
 * that rule off until the first serve.
 */
#include "levels/arcade/ui_bricks/UIBricksPage.h"

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace game {
namespace {

const std::string brickFolder = "atles/ui/page/check/bricksPage/img_brickspage_brick";
/// Each axis of the ball's velocity keeps at least this speed, and at most twice it, in world units a second.
constexpr float slowest = 8;
constexpr float fastest = 16;
constexpr Vec2 serve{10, 10};
constexpr float chipFade = 1.5f;

/// A component pushed out of (-slowest, slowest), then held within the fastest speed.
float Brisk(float v)
{
    // Zero counts as negative, so a component at rest becomes -8, while 3 becomes 8 and -20
    // becomes -16. A ball meant to lie still must not be passed through here.
    if (v > -slowest && v <= 0)
        v = -slowest;
    else if (v > 0 && v < slowest)
        v = slowest;
    return std::clamp(v, -fastest, fastest);
}

} // namespace

REGISTER_COMPONENT(Ball_BricksController);
REGISTER_COMPONENT(UIBricksPage);

// The ball

void Ball_BricksController::OnCreate()
{
    rig2D = node->Get<Body2D>();
    page = node->GetAbove<UIBricksPage>();
    brick = node->Parent()->Find("brick");
}

void Ball_BricksController::OnCollisionBegin(const Contact2D& contact)
{
    if (page->IsWin)
        return;
    if (contact.node->name == "brick") {
        Plugins().ShakeScreen(page->node, 0.5f, 1, 10);
        Audio().PlayEFF("mubansui");
        ++Count;
        if (Count < 3) {
            brick->Get<Image>()->sprite = Resources().Load<Sprite>(brickFolder + std::to_string(Count));
            // The first hit throws chips 0 and 1, the second 2 and 3, and the third all four, so
            // the brick needs at least four children.
            CreateChip(Count == 1 ? 0 : 2);
            CreateChip(Count == 1 ? 1 : 3);
        } else {
            brick->Get<Image>()->SetEnabled(false);
            brick->Get<Collider2D>()->SetEnabled(false);
            rig2D->velocity = Vec2();
            for (int i = 0; i < 4; ++i)
                CreateChip(i);
            // The win has to go with the stop above: while IsWin is unset, OnUpdate would turn the
            // zero velocity into -8, -8.
            page->Win();
        }
    } else {
        Audio().PlayEFF("xiaoqiuda");
    }
    Vibrate(15, 0, 0.5f, 0.8f);
}

void Ball_BricksController::CreateChip(int SubIndex)
{
    const Ref<Node> original = brick->Children().at(SubIndex);
    const Ref<Node> chip = original->Copy(node);
    chip->SetPosition(original->Position());
    chip->SetActive(true);
    chip->Get<Image>()->FadeTo(0, chipFade).OnComplete(chip, [chip] { chip->Destroy(); });
}

// The page

void UIBricksPage::Describe(Fields& fields)
{
    fields("isStart", isStart);
    fields("direction", direction);
}

void UIBricksPage::OnCreate()
{
    ball = node->Get<Body2D>("ball");
    brick = node->Get<Collider2D>("brick");
    box = node->Find("box");
    scaleFactor = UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
}

void UIBricksPage::OnUpdate()
{
    // Until it is served the ball lies still, and once the brick breaks it stays where it stopped.
    if (!isStart || IsWin)
        return;
    ball->velocity = {Brisk(ball->velocity.x), Brisk(ball->velocity.y)};
}

void UIBricksPage::OnPointerDown(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    lastPos = event.position;
    // Only a ball at rest is served; a press during play just sets the point the next drag is
    // measured from.
    if (!IsWin && glm::dot(ball->velocity, ball->velocity) < 1e-10f) {
        ball->velocity = serve;
        isStart = true;
    }
}

void UIBricksPage::OnDrag(const PointerEvent& event)
{
    if (IsWin || IsGameLevelPaused())
        return;
    // Leftward is positive, in screen pixels. At a scale factor of 1.5, a finger going from x 500
    // to 530 gives -30 and moves the paddle 20 canvas units right.
    direction = lastPos.x - event.position.x;
    const float half = (node->Size().x - box->Size().x) / 2;
    Vec2 at = box->AnchoredPosition();
    at.x = std::clamp(at.x - direction / scaleFactor, -half, half);
    box->SetAnchoredPosition(at);
    lastPos = event.position;
}

void UIBricksPage::OnPointerUp(const PointerEvent&)
{
    direction = 0;
    lastPos = Vec2();
}

} // namespace game
