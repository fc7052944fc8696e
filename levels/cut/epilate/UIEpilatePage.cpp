#include "levels/cut/epilate/UIEpilatePage.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

constexpr const char* buzz = "zizizi";
/// Degrees from upright beyond which a pull does not stretch the hair.
constexpr float mostSlant = 45;
/// Seconds of pulling, and pixels above the drag's start, before the hair gives.
constexpr float pullSeconds = 0.3f;
constexpr float pullPixels = 200;
constexpr float skinBulge = 1.01f, moleBulge = 1.1f;
constexpr float bulgeSeconds = 0.2f;
constexpr float flySeconds = 0.5f;
/// The plucked hair lands this many pixels above the finger's offset from the middle of the screen.
constexpr float flyRaise = 400;

} // namespace

REGISTER_COMPONENT(UIEpilatePage);

void UIEpilatePage::OnCreate()
{
    background1 = node->Find("bg");
    background2 = background1->Find("acne");
    img_hair1 = background2->Find("img_hair");
    img_hair2 = background2->Find("img_hair2");
    spine_hair = background2->Find("spine_hair");
}

void UIEpilatePage::OnBeginDrag(const PointerEvent& event)
{
    time = 0;
    beginPos = lastPos = event.position;
    Audio().PlayEFF(buzz);
}

void UIEpilatePage::OnDrag(const PointerEvent& event)
{
    if (isok || event.position.y < lastPos.y)
        return;
    lastPos = event.position;
    Vibrate(15, 0, 1, 0.1f);

    // In the plane of the screen only: the hair's depth is not the pointer's.
    const Vec2 p = event.WorldPosition();
    const Vec2 h = Vec2(img_hair1->Position());
    const float b = std::abs(SignedAngle({0, 1}, p - h));
    if (b >= mostSlant) {
        spine_hair->SetActive(true);
        img_hair2->SetActive(false);
        return;
    }
    background1->ScaleYTo(skinBulge, bulgeSeconds);
    background2->ScaleYTo(moleBulge, bulgeSeconds);
    spine_hair->SetActive(false);
    img_hair2->SetActive(true);
    img_hair2->SetAngle(p.x > h.x ? -b : b, Space::Local);

    time += Time::Delta();
    if (time <= pullSeconds || event.position.y - beginPos.y <= pullPixels)
        return;
    Audio().PlayEFF("maobo");
    Audio().StopEFF(buzz);
    isok = true;
    spine_hair->SetActive(false);
    img_hair2->SetActive(false);
    img_hair1->SetActive(true);
    background1->ScaleYTo(1, bulgeSeconds);
    background2->ScaleYTo(1, bulgeSeconds);
    const float halfWidth = static_cast<float>(static_cast<int>(Screen::width) / 2);
    const float halfHeight = static_cast<float>(static_cast<int>(Screen::height) / 2);
    const Vec2 to{event.position.x - halfWidth, event.position.y - (halfHeight - flyRaise)};
    img_hair1->MoveTo(to, flySeconds, Space::Anchored).OnComplete(this, [this] {
        Win();
        Vibrate(15, 0, 1, 1);
    });
}

void UIEpilatePage::OnEndDrag(const PointerEvent&)
{
    Audio().StopEFF(buzz);
    if (isok)
        return;
    background1->ScaleYTo(1, bulgeSeconds);
    background2->ScaleYTo(1, bulgeSeconds);
    ShowIdle();
}

void UIEpilatePage::ShowIdle()
{
    img_hair1->SetActive(false);
    img_hair2->SetActive(false);
    spine_hair->SetActive(true);
}

} // namespace game
