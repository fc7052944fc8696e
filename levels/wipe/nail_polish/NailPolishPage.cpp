/*
 * Paints nails by changing texels of their textures. The brush's tip or a finger gives a point
 * that is turned into a texel, and a routine recolours a disc around it over several frames while
 * counting the texels it changes. Each nail compares that count with its total in its own update,
 * finishes itself and then asks the page whether all are done. The brush may also shed drops,
 * which slide down and paint a thinner trail through the same routine.
 */
#include "levels/wipe/nail_polish/NailPolishPage.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "framework/ui/UIDepth.h"
#include "toolkit/drag/Reach.h"
#include "toolkit/erase/StrokeSound.h"

namespace game {
namespace {

// Its blue must stay below `bareBlue`: otherwise painted texels would still pass as bare, and
// going over them again would raise the count.
const Color polish{1, 0.73f, 0.7f, 1};
/// A texel takes polish while it is this blue: a painted one no longer is, so that each is counted once.
constexpr float bareBlue = 0.8f;
/// The share of a nail that finishes it.
constexpr float finishedShare = 0.96f;
/// The radius of a brush or finger pass, and columns of the nail scanned each frame.
constexpr float passRadius = 40;
constexpr int columnsPerFrame = 30;
/// From a point of the nail's rectangle to its texel, for the brush's tip, a finger and a drop: a finger paints a
/// little above where it presses, and a drop a little below and to the left of where it is.
constexpr Vec2 brushOffset{105, 155};
constexpr Vec2 fingerOffset{105, 175};
constexpr Vec2 dropOffset{100, 150};
constexpr float dropChance = 0.02f;
constexpr int mostDrops = 3;
constexpr float dropSize = 10;
/// World units a second that a drop slides.
constexpr float dropSpeed = 2;

// Clear texels are left out here as they are in the nail's total, so the two counts can be
// compared.
bool IsPaintable(Color texel)
{
    return texel.a != 0 && texel.b > bareBlue;
}

} // namespace

REGISTER_COMPONENT(NailPolishPage);
REGISTER_COMPONENT(NailPolishBrushController);
REGISTER_COMPONENT(NailPolishNailController);
REGISTER_COMPONENT(DropMono);

void NailPolishPage::OnCreate()
{
    for (const Ref<Node>& child : node->Find("BG")->Children())
        if (const Ref<NailPolishNailController> nail = child->Get<NailPolishNailController>())
            nails.push_back(nail);
}

void NailPolishPage::OnStart()
{
    Start(StrokeSound(isSFXBrushed));
}

// The rectangle is tested before the offset is added, as the offset turns the local point into a
// texel: (-20, 10) becomes (85, 165). A finished nail takes no more polish or drops but still
// returns true, so the tip shows over it too.
bool NailPolishPage::Paint(Vec3 worldPos)
{
    const Vec2 screen = Camera::Main()->WorldToScreen(worldPos);
    for (const Ref<NailPolishNailController>& nail : nails) {
        const Vec2 local = ScreenToLocal(nail->node, screen);
        if (!nail->node->LocalRect().Contains(local))
            continue;
        nail->Paint(local + brushOffset);
        if (Random::Float() < dropChance)
            nail->GenerateDrop(worldPos);
        return true;
    }
    return false;
}

void NailPolishPage::CheckWin()
{
    if (std::ranges::all_of(nails, [](const Ref<NailPolishNailController>& nail) { return nail->isOK; }))
        Win();
}

void NailPolishBrushController::OnCreate()
{
    page = node->GetAbove<NailPolishPage>();
    rt = node;
    head = node->Find("Head");
}

void NailPolishBrushController::OnPointerDown(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    UIDepth::Of(node)->SetOrder(SortingLayer::GameUI, 20);
    posDelta = Vec2(rt->Position()) - event.WorldPosition();
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("pinggai2");
    page->isSFXBrushed = false;
}

void NailPolishBrushController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    rt->SetPosition(Vec3(Reach::Nearest(rt, event.WorldPosition() + posDelta), 0));
    // The brush is moved first, so that the tip's position is the new one. The tip's position is
    // read even while it is hidden, or it could not appear again.
    head->SetActive(page->Paint(head->Position()));
}

void NailPolishNailController::OnCreate()
{
    page = node->GetAbove<NailPolishPage>();
    rt = node;
    nailTexture = node->Get<Image>()->MakeWritable();
    for (const Ref<Node>& child : node->Children())
        if (child->name.starts_with("Par"))
            pars.push_back(child->Get<Image>());
}

void NailPolishNailController::OnStart()
{
    for (const Texel& texel : nailTexture->Texels())
        allCount += texel.a != 0;
}

void NailPolishNailController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    Paint(ScreenToLocal(node, event.position) + fingerOffset);
}

void NailPolishNailController::Paint(Vec2 point)
{
    if (isOK)
        return;
    // Each call starts a pass of its own, so several may run over the same nail at once.
    Start(PaintPass(point, passRadius));
    page->isSFXBrushed = true;
}

// Leaves the stroke flag alone, so a drop sliding by itself does not count as brushing.
void NailPolishNailController::DropPaint(Vec2 point, float size)
{
    if (!isOK)
        Start(PaintPass(point, size));
}

// Spreads the scan over frames, yielding after columns 0, 30, 60 and so on, so a texture 210
// columns wide yields 7 times. Overlapping passes share the texture and the count; a texel is
// tested, counted and recoloured without a yield in between, so two passes cannot both count it.
Routine NailPolishNailController::PaintPass(Vec2 point, float radius)
{
    const TexturePtr texture = nailTexture;
    for (int i = 0; i < texture->Width(); ++i) {
        // Only the columns that the disc crosses can change; the scan keeps its pace whatever the radius.
        if (std::abs(i - point.x) < radius)
            for (int j = 0; j < texture->Height(); ++j)
                if (Distance(point, Vec2(i, j)) < radius && IsPaintable(texture->Pixel(i, j))) {
                    ++coloredCount;
                    texture->SetPixel(i, j, polish);
                }
        if (i % columnsPerFrame == 0)
            co_await NextFrame();
    }
}

void NailPolishNailController::GenerateDrop(Vec3 position)
{
    // The count is not lowered when a drop ends, so the limit of three holds for the nail's whole
    // life.
    if (isOK || dropCount >= mostDrops || currentDrop)
        return;
    ++dropCount;
    // The copy hangs beside the nail, not under it, and gets its nail before it is activated.
    currentDrop = page->node->Find("Drop")->Copy(node->Parent());
    currentDrop->SetPosition(Vec3(Vec2(position), 0));
    currentDrop->Add<DropMono>()->nail = this;
    currentDrop->SetActive(true);
}

void NailPolishNailController::OnUpdate()
{
    // Without visible texels there is no share to compute, and the division below would be by
    // zero.
    if (isOK || allCount == 0)
        return;
    // Of 10000 texels, more than 9600 must be painted.
    if (std::clamp(static_cast<float>(coloredCount) / static_cast<float>(allCount), 0.f, 1.f) > finishedShare)
        Finish();
}

void NailPolishNailController::Finish()
{
    // Set before the page is asked, or this nail would still count as unfinished. It also keeps
    // the update from finishing the nail again.
    isOK = true;
    for (int k = 0; k < std::ssize(pars); ++k)
        WinAnim(pars[k], 0.1f * static_cast<float>(k), 2, true);
    Audio().PlayEFF("xingxing");
    page->CheckWin();
    // Fills in the few texels that the share allowed to stay bare.
    for (int i = 0; i < nailTexture->Width(); ++i)
        for (int j = 0; j < nailTexture->Height(); ++j)
            if (const Color texel = nailTexture->Pixel(i, j); texel.a != 0 && texel != polish)
                nailTexture->SetPixel(i, j, polish);
}

// One pulse, which calls itself again with `times` lowered until it reaches 0. The first delay
// staggers the sparkles by 0.1 seconds each; later pulses wait 0.1. The third sparkle, with a
// delay of 0.2, fades out at 0.8 seconds and again at 1.5.
void NailPolishNailController::WinAnim(Ref<Image> par, float firstDelay, int times, bool isFirstDelay)
{
    if (times <= 0)
        return;
    const float delay = isFirstDelay ? firstDelay : 0.1f;
    par->node->ScaleTo(1.1f, 0.2f).SetDelay(delay);
    par->FadeTo(1, 0.1f).SetDelay(delay).OnComplete(this, [this, par, firstDelay, times] {
        par->node->ScaleTo(0.8f, 0.2f).SetDelay(0.3f);
        par->FadeTo(0, 0.2f).SetDelay(0.3f).OnComplete(
            this, [this, par, firstDelay, times] { WinAnim(par, firstDelay, times - 1, false); });
    });
}

Routine DropMono::Fall()
{
    const float maxTime = Random::Float(0.8f, 1.5f);
    float timer = 0;
    for (int frame = 0;; ++frame) {
        if (timer >= maxTime) {
            node->Destroy();
            co_return;
        }
        timer += Time::Delta();
        node->SetPosition(node->Position() - node->Up() * (dropSpeed * Time::Delta()));
        // Full size for the first 40 percent of the fall, then shrinking: 0.7 of it at 70 percent
        // of the time and 0.4 at the end.
        node->SetScale(std::clamp(1.4f - std::clamp(timer / maxTime, 0.f, 1.f), 0.f, 1.f));
        // A thin pass every third frame keeps down the number of scans running at once.
        if (frame % 3 == 0 && nail) {
            const Vec2 screen = Camera::Main()->WorldToScreen(node->Position());
            nail->DropPaint(ScreenToLocal(nail->node, screen) + dropOffset, dropSize);
        }
        co_await NextFrame();
    }
}

} // namespace game
