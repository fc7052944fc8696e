#include "levels/tap/tissue_box/TissueBoxPage.h"

#include <charconv>

#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

/// Where a new tissue sticks out of the slot, and how deep it lies.
constexpr Vec3 slotPlace{0, -110, -70};
/// Where the digit that rolls in waits, above its window, and where the one that leaves goes.
constexpr Vec2 digitAbove{0, 400};
constexpr Vec2 digitBelow{0, -400};
/// The bend at the slot leans between these angles from the right, the tip this far either way from straight up.
constexpr float leastBend = 68;
constexpr float mostBend = 122;
constexpr float mostTipLean = 40;
/// A pull tears when the finger is this far from its press, in world units, and this far above it.
constexpr float tearDistance = 7;
constexpr float tearRise = 3;
/// A finger that moves less than this in a frame rests; resting this long silences the rubbing.
constexpr float restStep = 0.1f;
constexpr float restSeconds = 0.2f;
constexpr float backSeconds = 0.2f;
constexpr float flightLength = 5000;
constexpr float flightSeconds = 0.5f;

int ShownNumber(const Text& text)
{
    int number = 0;
    std::from_chars(text.text.data(), text.text.data() + text.text.size(), number);
    return number;
}

} // namespace

REGISTER_COMPONENT(TissueBoxPage);
REGISTER_COMPONENT(TissueBoxTissueController);

void TissueBoxPage::OnCreate()
{
    for (const char* name : {"Tissue01", "Tissue02", "Tissue03", "Tissue04"})
        tissues.push_back(node->Find(name));
    tens = {node->Get<Text>("TissueBox/Mask01/Num01"), node->Get<Text>("TissueBox/Mask01/Num02")};
    units = {node->Get<Text>("TissueBox/Mask02/Num01"), node->Get<Text>("TissueBox/Mask02/Num02")};
}

void TissueBoxPage::OnStart()
{
    SetCount(50);
    GenerateTissue();
}

void TissueBoxPage::SetCount(int value)
{
    if (value == count)
        return;
    count = std::clamp(value, 0, 99);
    if (count == 0)
        Win();
    RefreshNum();
}

void TissueBoxPage::RefreshNum()
{
    tens.RollTo(count / 10);
    units.RollTo(count % 10);
}

void TissueBoxPage::Digit::RollTo(int digit)
{
    if (digit == ShownNumber(*current))
        return;
    back->text = std::to_string(digit);
    current->node->KillTweens();
    back->node->KillTweens();
    back->node->SetAnchoredPosition(digitAbove);
    current->node->MoveTo(digitBelow, 0.2f, Space::Anchored);
    back->node->MoveTo(Vec2(0, 0), 0.5f, Space::Anchored).SetEase(Ease::OutElastic);
    std::swap(current, back);
}

void TissueBoxPage::GenerateTissue()
{
    if (count == 0)
        return;
    const Ref<Node> tissue = Random::Pick(tissues)->Copy(node);
    tissue->SetPosition(slotPlace, Space::Anchored);
    tissue->SetActive(true);
}

void TissueBoxTissueController::OnCreate()
{
    page = node->GetAbove<TissueBoxPage>();
    secondPoint = node->Child(0)->Child(0);
    firstPoint = secondPoint->Child(0);
    sheet = secondPoint->Find("sheet");
    firstPointOriginPos = firstPoint->LocalPosition();
    firstPointOriginAngle = firstPoint->Angles(Space::Local);
    secondPointOriginAngle = secondPoint->Angles();
    startY = firstPoint->Position().y;
    sheetLength = Length(Vec2(firstPointOriginPos));
}

void TissueBoxTissueController::OnUpdate()
{
    // The sheet between the slot and the tip is drawn out as far as the tip has gone.
    sheet->SetScale(Vec2(1, Length(Vec2(firstPoint->LocalPosition())) / sheetLength));
}

void TissueBoxTissueController::OnColliderPress(const PointerEvent& event)
{
    if (isOK)
        return;
    const Vec2 point = event.WorldPosition();
    Audio().PlayEFF("chouzhikaishi");
    firstPoint->KillTweens();
    secondPoint->KillTweens();
    posDelta = Vec2(firstPoint->Position()) - point;
    startPos = lastPos = point;
    isPlaySFX = false;
    timer = 0;
}

void TissueBoxTissueController::OnColliderDrag(const PointerEvent& event)
{
    if (isOK)
        return;
    const Vec2 point = event.WorldPosition();
    firstPoint->SetPosition(Vec3(point.x + posDelta.x, std::max(point.y + posDelta.y, startY), 0));
    const Vec2 towardsTip = Vec2(firstPoint->Position()) - Vec2(secondPoint->Position());
    secondPoint->SetAngle(std::clamp(SignedAngle({1, 0}, towardsTip), leastBend, mostBend));
    firstPoint->SetAngle(std::clamp(SignedAngle({0, 1}, towardsTip), -mostTipLean, mostTipLean), Space::Local);

    if (!isPlaySFX) {
        isPlaySFX = true;
        Audio().CheckEff("zizi");
    } else if (Distance(point, lastPos) < restStep) {
        timer += Time::Delta();
        if (timer > restSeconds)
            Audio().StopEFF("zizi");
    } else {
        timer = 0;
    }
    lastPos = point;

    if (Distance(point, startPos) > tearDistance && point.y - startPos.y > tearRise)
        TearOff(point);
}

void TissueBoxTissueController::TearOff(Vec2 point)
{
    isOK = true;
    const Vec2 away = Normalized(point - startPos);
    page->SetCount(page->Count() - 1);
    page->GenerateTissue();
    Vibrate(15, 0, 1, Random::Float(0.4f, 1));
    Audio().PlayEFF("chouzhi" + std::to_string(Random::Int(1, 5)), Random::Float(0.8f, 1.2f),
                    Random::Float(0.9f, 1.1f));
    Audio().StopEFF("zizi");
    node->MoveTo(away * flightLength, flightSeconds, Space::Anchored).OnComplete(this, [this] { node->Destroy(); });
}

void TissueBoxTissueController::OnColliderRelease(const PointerEvent&)
{
    if (isOK)
        return;
    Audio().StopEFF("chouzhikaishi");
    Audio().StopEFF("zizi");
    firstPoint->MoveTo(firstPointOriginPos, backSeconds, Space::Local);
    firstPoint->RotateTo(firstPointOriginAngle, backSeconds, Space::Local);
    secondPoint->RotateTo(secondPointOriginAngle, backSeconds);
}

} // namespace game
