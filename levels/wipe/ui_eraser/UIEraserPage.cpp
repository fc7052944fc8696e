/*
 * Lets an eraser rub out a mask, drops crumbs on the way and blows them off the screen at the end.
 * The drag handlers pass each event both to the base class, which handles the dragging, and to the
 * mask, which handles the erasing. The mask reports back through OnErase, which allows a crumb for
 * the next drag step to make, and through OnEndErase, which sends the crumbs away and so leads to
 * Win.
 */
#include "levels/wipe/ui_eraser/UIEraserPage.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Picking.h"

namespace game {
namespace {

constexpr const char* pressedEraser = "atles/ui/page/check/eraserPage/img_eraserpage_eraser2";
/// Steps of the rubbed-out share, each of which may leave one crumb.
constexpr float crumbSteps = 200;
/// Seconds that the slowest crumb takes to blow away.
constexpr float blowSeconds = 5;
/// How far past the upper right corner of the screen the crumbs blow, in screen units.
constexpr float blowPast = 400;
/// How far a crumb under the finger may be pushed along each axis, in screen units.
constexpr float nudgeReach = 50;

} // namespace

REGISTER_COMPONENT(UIEraserPage);

void UIEraserPage::OnCreate()
{
    target = node->Find("Eraser");
    mudNode = node->Find("mudNode");
    for (int index = 0; index < std::ssize(muds); ++index)
        muds[index] = mudNode->Find("mud" + std::to_string(index + 1));
    mudImage = target->Get<Image>();
    // Remembered before ShowEraser can replace it, since OnEndDrag puts it back.
    default_eraser = mudImage->sprite;
    sprite_eraser = Resources().Load<Sprite>(pressedEraser);
    eraseMask = node->GetInSubtree<EraseTransparentMask>().front();
    eraseMask->OnEraseFunc.Add(this, [this](float ratio) { OnErase(ratio); });
    eraseMask->OnEndEraseFunc.Add(this, [this] { OnEndErase(); });
}

void UIEraserPage::ShowEraser(const SpritePtr& sprite)
{
    mudImage->sprite = sprite;
    mudImage->SetNativeSize();
}

void UIEraserPage::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    DragCheckComponent::OnBeginDrag(event);
    eraseMask->OnPointerDown(event);
    ShowEraser(sprite_eraser);
}

void UIEraserPage::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    DragCheckComponent::OnDrag(event);
    eraseMask->OnDrag(event);
    // One crumb at most comes from a drag event, even if the share has jumped by several steps.
    if (allowCreate) {
        allowCreate = false;
        MakeCrumb();
    }
    // Crumbs under the finger are pushed about.
    for (const Ref<Graphic>& graphic : GraphicsAt(event.position)) {
        const Ref<Node> crumb = graphic->node;
        // Looks for a part of the name, so that mud1, mud2 and copies with a longer name all
        // match.
        if (crumb->name.find("mud") == std::string::npos)
            continue;
        const Ref<Camera> camera = Camera::Main();
        const Vec2 nudge(Random::Float(-nudgeReach, nudgeReach), Random::Float(-nudgeReach, nudgeReach));
        // The nudge is in screen units, so it is added in screen space and the sum turned back
        // into world space.
        crumb->MoveTo(camera->ScreenToWorld(camera->WorldToScreen(crumb->Position()) + nudge), 0.2f);
    }
}

void UIEraserPage::OnEndDrag(const PointerEvent& event)
{
    // Unlike the other two handlers this one runs in a pause as well, so a drag that a pause
    // interrupts still ends its stroke and gets the default sprite back.
    DragCheckComponent::OnEndDrag(event);
    eraseMask->OnPointerUp(event);
    ShowEraser(default_eraser);
}

void UIEraserPage::MakeCrumb()
{
    // The size itself would be past the last index, so this counts on Random::Int leaving out its
    // upper bound.
    const Ref<Node> crumb = muds[Random::Int(0, std::ssize(muds))]->Copy(mudNode);
    crumb->SetScale(Vec3(Random::Float(0, 1), Random::Float(0, 1), 1));
    crumb->SetPosition(target->Position());
    crumb->SetRotation(Vec3(0, 0, static_cast<float>(Random::Int(0, 360))));
    crumb->SetActive(true);
}

void UIEraserPage::OnErase(float ratio)
{
    if (ratio != lastRatio) {
        lastRatio = ratio;
        Vibrate(15, 0, 0.7f, 0.1f);
    }
    // The share is cut down to a whole step: 0.123 gives 24, and the next crumb is allowed at
    // 0.125, which gives 25. Rubbing where nothing is left changes no step and earns no crumb.
    if (const int step = static_cast<int>(ratio * crumbSteps); step != lastRatioIndex) {
        lastRatioIndex = step;
        allowCreate = true;
    }
}

void UIEraserPage::OnEndErase()
{
    Audio().PlayEFF("chuiqi");
    const Ref<Camera> camera = Camera::Main();
    const Vec2 away = camera->ScreenToWorld(Vec2(Screen::width, Screen::height) + blowPast);
    // The flights last between 0 and 5 seconds, and the first to finish wins the level; the check
    // on IsWin keeps the later ones from winning it again.
    for (const Ref<Node>& crumb : mudNode->Children())
        crumb->MoveTo(away, Random::Float(0, 1) * blowSeconds).OnComplete(this, [this] {
            if (!IsWin)
                Win();
        });
}

} // namespace game
