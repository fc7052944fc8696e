/*
 * Lets two drinks be dragged up and down and starts the toast once they agree. An AlcoholMono
 * resizes its own node while the finger moves, but publishes `height` only on release, and the
 * page's OnUpdate compares just those published heights. A match sets willWin, which keeps the
 * toast from starting twice and, through IsStopped, freezes both drinks while the routine runs on
 * to the win.
 */
#include "levels/tap/cheers/CheersPage.h"

#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr float leastHeight = 80;
constexpr float mostHeight = 450;
/// The right drink must be above this, and the two this close, for the toast.
constexpr float toastHeight = 200;
constexpr float sameWithin = 8;
/// The foam rides this far below the surface's height.
constexpr float foamBelow = 100;
constexpr float shakeStep = 3;

} // namespace

REGISTER_COMPONENT(CheersPage);

void CheersPage::OnCreate()
{
    anim = node->GetInChildren<Animator>().at(0);
    rightSg = node->Find("cheers/rightglass/alcoholTop")->Get<Skeleton>();
    leftSg = node->Find("cheers/leftglass/alcoholTop")->Get<Skeleton>();
    rightAlcohol = node->Find("cheers/rightglass/alcohol")->Add<AlcoholMono>();
    leftAlcohol = node->Find("cheers/leftglass/alcohol")->Add<AlcoholMono>();
}

void CheersPage::OnUpdate()
{
    // Right at 230 and left at 223 toast; 230 and 222 differ by 8 and do not. Only the right is
    // held against toastHeight, since closeness then keeps the left above 192.
    if (willWin || rightAlcohol->height <= toastHeight ||
        std::abs(rightAlcohol->height - leftAlcohol->height) >= sameWithin)
        return;
    willWin = true;
    anim->Play("cheering");
    Start("DelayCoroutine", DelayCoroutine());
}

Routine CheersPage::DelayCoroutine()
{
    co_await Seconds(0.5f);
    Audio().PlayEFF("ganbei");
    PlayToast(rightSg);
    PlayToast(leftSg);
    co_await Seconds(1);
    Win();
}

void CheersPage::PlayToast(Ref<Skeleton> foam)
{
    foam->Play("2")->onComplete.Add(this, [foam] { foam->Play("1", true); });
}

void CheersPage::AlcoholMono::OnCreate()
{
    page = node->GetAbove<CheersPage>();
    alcoholTop = node->Parent()->Find("alcoholTop");
    // The starting size counts as if let go there, so a drink never touched can still be matched.
    height = node->Size().y;
}

void CheersPage::AlcoholMono::OnUpdate()
{
    alcoholTop->SetAnchoredPosition({alcoholTop->AnchoredPosition().x, node->Size().y - foamBelow});
}

bool CheersPage::AlcoholMono::IsStopped() const
{
    return page->willWin || IsGameLevelPaused();
}

void CheersPage::AlcoholMono::OnColliderPress(const PointerEvent& event)
{
    if (IsStopped())
        return;
    Audio().PlayEFF("shuidi");
    startPos = event.position;
    startY = event.position.y;
    basicSize = node->Size();
}

void CheersPage::AlcoholMono::OnColliderDrag(const PointerEvent& event)
{
    if (IsStopped())
        return;
    if (std::abs(event.position.y - startY) > shakeStep)
        Vibrate(15, 0, 1, 0.5f);
    // startY follows the finger for the shake test, while startPos stays at the press: pressed at
    // 500 with the drink at 200, a finger at 560 gives 260.
    startY = event.position.y;
    node->SetSize({node->Size().x, std::clamp(event.position.y - startPos.y + basicSize.y, leastHeight, mostHeight)});
}

void CheersPage::AlcoholMono::OnColliderRelease(const PointerEvent&)
{
    if (IsStopped())
        return;
    height = node->Size().y;
}

} // namespace game
