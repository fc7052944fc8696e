#include "levels/placing/photo/UIPhotoPage.h"

#include <cmath>

#include "engine/core/Random.h"

namespace game {
namespace {

constexpr float photoSpeed = 25;
/// The photo counts as straight from level up to so many degrees counter-clockwise: a frame that hangs a touch low
/// on its right is level to the eye, but it must not be the other way. Just below 360 does not count.
constexpr float straightUpTo = 4;
constexpr float settleSeconds = 0.1f;
/// A sideways motion of more than this, in world units, is felt.
constexpr float feltMotion = 0.05f;

} // namespace

REGISTER_COMPONENT(UIPhotoPage);

void UIPhotoPage::OnCreate()
{
    target = node->Find("photo");
    speed = photoSpeed;
    spine_photo = target->Get<Skeleton>("spine_photo");
}

void UIPhotoPage::OnBeginDrag(const PointerEvent& event)
{
    if (willWin || IsGameLevelPaused())
        return;
    startPos = event.WorldPosition();
    if (!event.pressed || !event.pressed->IsWithin(target))
        return;
    allowDrag = true;
    RotateComponent::OnBeginDrag(event);
    Audio().PlayEFF("yidonghuakuang2", Random::Float(0.8f, 1.1f));
}

void UIPhotoPage::OnDrag(const PointerEvent& event)
{
    if (willWin || IsGameLevelPaused() || !allowDrag)
        return;
    const Vec2 pointer = event.WorldPosition();
    if (std::abs(pointer.x - startPos.x) > feltMotion)
        Vibrate(15, 0, 1, 0.1f);
    startPos = pointer;
    RotateComponent::OnDrag(event);
}

void UIPhotoPage::OnEndDrag(const PointerEvent&)
{
    if (willWin || !allowDrag)
        return;
    allowDrag = false;
    if (Wrap(target->Angle(Space::Local), 360) > straightUpTo)
        return;
    willWin = true;
    target->RotateTo(Vec3(0), settleSeconds, Space::Local);
    Audio().StopEFF("yidonghuakuang2");
    Audio().PlayEFF("mutoukala");
    spine_photo->node->SetActive(true);
    spine_photo->Play("animation", false, 0)->onComplete.Add(this, [this] { Win(); });
}

} // namespace game
