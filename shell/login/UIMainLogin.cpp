/*
 * Turns the screw while it is held and closes the title page once its slider passes closingValue.
 * The panel handles the screw and its sounds, and the handle class handles the slider, its fill
 * and its vibration. They meet only through UI(), when Close asks it to close the current panel.
 */
#include "shell/login/UIMainLogin.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Picking.h"

namespace game {
namespace {

constexpr float screwDegreesPerFrame = -5;
constexpr float closingValue = 0.9f;
constexpr float emptyFill = 0.13f;
constexpr float fillSpan = 0.74f;

} // namespace

REGISTER_COMPONENT(UIMainLogin);
REGISTER_COMPONENT(UILoginPageSliderHandle);

void UIMainLogin::OnCreate()
{
    screwNode = node->Find("screw");
    lr = node->Get<Line>("Title");
    point1 = node->Find("Title/point1");
    point2 = node->Find("Title/point2");
}

void UIMainLogin::OnStart()
{
    // Set once: the screw turns in place, so the string's corners stay where they are.
    lr->points = {point1->Position(), screwNode->Position() + Vec3(0, 0, 0.2f), point2->Position()};
}

void UIMainLogin::OnUpdate()
{
    if (isDown)
        screwNode->SetAngle(screwNode->Angle(Space::Local) + screwDegreesPerFrame, Space::Local);
}

void UIMainLogin::OnPointerDown(const PointerEvent& eventData)
{
    // Looks through all graphics under the pointer, so one lying over the screw doesn't hide it.
    for (const Ref<Graphic>& hit : GraphicsAt(eventData.position)) {
        if (hit->node->name != "screw")
            continue;
        if (UI().IsEnterGame) {
            isDown = true;
            Audio().PlayEFF("luosianxia", {this, [this] {
                                               // The pointer may be up again by the time the first
                                               // sound is over. A loop begun then would have no
                                               // release left to stop it.
                                               if (isDown)
                                                   Audio().PlayAMB("luosixunhuan");
                                           }});
        }
        break;
    }
}

void UIMainLogin::OnPointerUp(const PointerEvent&)
{
    isDown = false;
    Audio().StopAMB("luosixunhuan");
}

void UIMainLogin::OnExit()
{
    BasePanel::OnExit();
    Audio().PlayBGMQueue();
    Audio().PlayEFF("jiesuo");
}

void UIMainLogin::OnDestroy()
{
    Vibrate(23, 0, 0.5f, 0.7f);
    ReleaseUnusedAssets();
}

void UILoginPageSliderHandle::OnCreate()
{
    slider = node->Parent()->Parent()->Get<Slider>();
    fill = slider->node->Get<Image>("Fill Area/Fill");
    fill->fillAmount = emptyFill;
}

void UILoginPageSliderHandle::OnStart()
{
    slider->onValueChanged.Add(this, [this](float value) {
        // The fill covers only part of its range: value 0 gives 0.13, 0.5 gives 0.5 and 1 gives
        // 0.87.
        fill->fillAmount = value * fillSpan + emptyFill;
        if (value > lastFillAmount)
            Vibrate(7, 0, 0.5f, 0.3f);
        lastFillAmount = value;
    });
}

void UILoginPageSliderHandle::OnColliderPress(const PointerEvent&)
{
    isDown = true;
    if (UI().IsEnterGame)
        sliderMoveTweener.Kill();
}

void UILoginPageSliderHandle::OnUpdate()
{
    // Closes the page also when the value passes the limit without the handle being held.
    if (!isCurrentClosed && !isDown && slider->Value() > closingValue)
        Close();
}

void UILoginPageSliderHandle::OnColliderRelease(const PointerEvent&)
{
    if (isCurrentClosed)
        return;
    isDown = false;
    if (slider->Value() > closingValue)
        Close();
    else
        sliderMoveTweener = slider->ValueTo(0, 0.5f);
}

void UILoginPageSliderHandle::Close()
{
    // Set before the panel is closed, so neither OnUpdate nor a release can close a second panel.
    isCurrentClosed = true;
    UI().CloseCurrentPanel(false);
}

} // namespace game
