#include "levels/cut/facial_mask/TearFacialmaskPage.h"

#include "engine/input/Input.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

/// How much of the peel a world unit of drag is worth.
constexpr float peelPerUnit = 0.15f;
/// The peel value past which the mask is off.
constexpr float peeledOff = -1;
/// World units a frame that the finger must go down for the peeling to be heard.
constexpr float soundStep = 0.05f;
/// Points of the grid that the shader bends, across and down.
constexpr int gridColumns = 12, gridRows = 60;
constexpr float slideSeconds = 0.5f;
constexpr float slideDepth = 10;
const char* const tapeSound = "PeelTape_04";

} // namespace

REGISTER_COMPONENT(TearFacialmaskPage);
[[maybe_unused]] static const bool isMaskMonoRegistered =
    RegisterComponent("TearFacialmaskMaskMono", &MakeComponent<TearFacialmaskPage::MaskMono>);

void TearFacialmaskPage::OnCreate()
{
    mask = node->Get<MeshView>("mask");
    humanSg = node->Get<Skeleton>("human");
    star1 = node->Get<Skeleton>("star1");
    star2 = node->Get<Skeleton>("star2");
    mask->FitGrid(gridColumns, gridRows);
    mask->material.Set("_Height", mask->node->Size().y);
    mask->node->Add<MaskMono>();
}

void TearFacialmaskPage::OnStart()
{
    SpineHelper::PlayAnimation(humanSg, 0, "idle1", true);
}

void TearFacialmaskPage::OnUpdate()
{
    if (isWin || IsGameLevelPaused())
        return;
    const Vec2 pointer = Input::WorldPosition();
    if (moveDelta < 0) {
        // Heard only while the finger goes down briskly.
        if (pointer.y - lastPos.y > -soundStep) {
            Audio().StopEFF(tapeSound);
        } else {
            Audio().CheckEff(tapeSound);
            Vibrate(15, 0, 1, 0.1f);
        }
        lastPos = pointer;
        const float peel = baseValue + moveDelta;
        mask->material.Set("_DeltaY", peel);
        if (peel < peeledOff)
            StartWin("xingxing");
    } else {
        Audio().StopEFF(tapeSound);
        baseValue = mask->material.Float("_DeltaY");
        if (baseValue < peeledOff)
            StartWin("dingling");
    }
}

void TearFacialmaskPage::StartWin(const char* sound)
{
    isWin = true;
    Audio().CheckEff(sound);
    SpineHelper::PlayAnimation(humanSg, 0, "OpenEyes", false)->onComplete.Add(this, [this] {
        SpineHelper::PlayAnimation(humanSg, 0, "Open_idle", true);
        Win();
    });
    for (const Ref<Skeleton>& star : {star1, star2}) {
        star->node->SetActive(true);
        SpineHelper::PlayAnimation(star, 0, "animation", false)->onComplete.Add(this, [star] {
            star->node->Destroy();
        });
    }
    mask->node->ShiftBy({0, -slideDepth, 0}, slideSeconds);
}

void TearFacialmaskPage::MaskMono::OnColliderPress(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    startPos = event.WorldPosition();
}

void TearFacialmaskPage::MaskMono::OnColliderDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    page->moveDelta = (event.WorldPosition().y - startPos.y) * peelPerUnit;
}

void TearFacialmaskPage::MaskMono::OnColliderRelease(const PointerEvent&)
{
    if (IsGameLevelPaused())
        return;
    page->moveDelta = 0;
}

} // namespace game
