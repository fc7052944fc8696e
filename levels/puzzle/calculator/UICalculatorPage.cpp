#include "levels/puzzle/calculator/UICalculatorPage.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

/// How many drops into a slot it takes before the "=" key springs out.
constexpr int springDrop = 3;
/// Where the key lands on the mat once its spring has flung it out.
constexpr Vec2 landingPoint{-426, -1028};
constexpr float landingAngle = -12.31f;

} // namespace

REGISTER_COMPONENT(UICalculatorPage);
REGISTER_COMPONENT(Key_CalculaterController);

void UICalculatorPage::OnCreate()
{
    puzzlebase::OnCreate();
    hello = node->Find("calculater/screen/hello");
    spine_e = node->Get<Skeleton>("calculater/spine_e");
    key_e = node->Get<PuzzleChipComponent>("chipNode/e");
    // Keys that start out touching each other must not seat themselves before the level has begun.
    SetChipCollidersEnabled(false);
}

void UICalculatorPage::OnStart()
{
    puzzlebase::OnStart();
    SetChipCollidersEnabled(true);
}

void UICalculatorPage::SetChipCollidersEnabled(bool enabled)
{
    for (const auto& chip : node->GetInSubtree<PuzzleChipComponent>())
        if (const Ref<Collider2D> collider = chip->node->Get<Collider2D>())
            collider->SetEnabled(enabled);
}

void UICalculatorPage::CheckWin()
{
    if (++Count == springDrop)
        SpringOut();
    else if (key_e->isOk)
        puzzlebase::CheckWin();
}

void UICalculatorPage::SpringOut()
{
    Audio().PlayEFF("tanhuangfangsong");
    // The key is on its way out from now on, so nothing may count it as home.
    key_e->isOk = false;
    key_e->node->SetActive(false);
    spine_e->node->SetActive(true);
    SpineHelper::PlayAnimation(spine_e, 0, "animation", false)->onComplete.Add(this, [this] {
        const Ref<Node> key = key_e->node;
        key->KillTweens();
        key->SetParent(chipNode);
        key->SetAnchoredPosition(landingPoint);
        key->SetAngles({0, 0, landingAngle}, Space::Local);
        key->SetScale(1);
        key->SetActive(true);
        spine_e->node->SetActive(false);
        key_e->isOk = false;
    });
}

void Key_CalculaterController::OnCreate()
{
    BeginDragSound = "suliaoka";
    OkDragSound = "suliaokala";
    TriggerSound = "suliaokala";
    yOffset = {0, -4};
}

} // namespace game
