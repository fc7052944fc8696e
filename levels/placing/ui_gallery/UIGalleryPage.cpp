/*
 * Lets the pictures fall when the page is first enabled, then takes each from loose to held to
 * gliding to hung. A lift switches gravity off, and a release either restores it or starts a glide
 * into the matching frame. Only the end of that glide marks the picture as hung and asks the page
 * to check for the win. Once hung, a picture ignores further drags.
 */
#include "levels/placing/ui_gallery/UIGalleryPage.h"

#include "engine/render/Camera.h"
#include "toolkit/helpers/NamedAt.h"

namespace game {
namespace {

constexpr float fallenGravityScale = 9.8f;
constexpr float glideSeconds = 0.25f;
// Below the default DragOrder of 170, so a hung picture sorts under one that is lifted.
constexpr int hangingOrder = 160;

} // namespace

REGISTER_COMPONENT(UIGalleryPage);
REGISTER_COMPONENT(PictureController);

void UIGalleryPage::OnCreate()
{
    pictures = node->Find("pictures");
}

void UIGalleryPage::OnEnable()
{
    if (!firstEnable)
        return;
    firstEnable = false;
    for (const Ref<Node>& picture : pictures->Children())
        if (const Ref<Body2D> body = picture->Get<Body2D>())
            body->gravityScale = fallenGravityScale;
}

void UIGalleryPage::CheckWin()
{
    if (IsWin)
        return;
    for (const Ref<Node>& picture : pictures->Children())
        if (const Ref<PictureController> hung = picture->Get<PictureController>(); hung && !hung->IsOk)
            return;
    Win();
}

void PictureController::Describe(Fields& fields)
{
    DragComponent::Describe(fields);
    fields("IsOk", IsOk);
    fields("DragOrder", DragOrder);
}

void PictureController::OnCreate()
{
    page = node->GetAbove<UIGalleryPage>();
    rig2D = node->Get<Body2D>();
    boxCollider2D = node->Get<Collider2D>();
    uIDepth = UIDepth::Of(node);
}

void PictureController::OnBeginDrag(const PointerEvent& event)
{
    if (IsOk || gliding || IsGameLevelPaused())
        return;
    held = true;
    DragComponent::OnBeginDrag(event);
    Audio().PlayEFF("mubanxialuo");
    uIDepth->SetOrder(SortingLayer::GameUI, DragOrder++);
    rig2D->gravityScale = 0;
    rig2D->Halt();
}

void PictureController::OnDrag(const PointerEvent& event)
{
    if (!held || IsOk || gliding || IsGameLevelPaused())
        return;
    DragComponent::OnDrag(event);
    rig2D->Halt();
}

void PictureController::OnEndDrag(const PointerEvent& event)
{
    // There is no pause check here, unlike in the other two handlers: a hold that ends during a
    // pause still clears held and lets the picture drop or glide.
    if (!held || IsOk || gliding)
        return;
    held = false;
    DragComponent::OnEndDrag(event);
    // The frame is looked for under the picture's own middle, not under the finger.
    const std::string frameName = node->name + "_";
    // A picture named "sailboat" hangs only if a node named "sailboat_" is found at that point.
    if (const Ref<Node> frame = NamedAt(Camera::Of(node)->WorldToScreen(node->Position()), {frameName})) {
        Hang(frame);
        return;
    }
    rig2D->gravityScale = fallenGravityScale;
}

void PictureController::Hang(const Ref<Node>& frame)
{
    gliding = true;
    // With its collider off and its body static, the picture is moved by the tweens alone and
    // pushes nothing on its way in.
    boxCollider2D->SetEnabled(false);
    rig2D->type = BodyType::Static;
    rig2D->Halt();
    // It straightens as it goes in, whichever way it lay.
    node->RotateTo(0, glideSeconds);
    node->MoveTo(Vec2(frame->Position()), glideSeconds).OnComplete(this, [this] {
        gliding = false;
        Audio().PlayEFF("mubanfangxia");
        Vibrate(18, 0, 0.8f, 0.6f);
        IsOk = true;
        uIDepth->SetOrder(SortingLayer::GameUI, hangingOrder);
        page->CheckWin();
    });
}

} // namespace game
