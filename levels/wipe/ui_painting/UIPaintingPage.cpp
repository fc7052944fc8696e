/*
 * Clears texels of the wall picture under the finger, then hands play over to four peelable tapes.
 * Paint runs on press and drag; each release starts a count spread over frames, and a high enough
 * result sets isPaintOk, which shuts out further painting and enables the stickers. Their
 * callbacks drive the tearing sound, and the fourth completed tape wins.
 */
#include "levels/wipe/ui_painting/UIPaintingPage.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "toolkit/erase/StrokeSound.h"

namespace game {
namespace {

constexpr std::array<const char*, 4> sides{"up", "down", "left", "right"};
/// From a point of the wall's rectangle to its texel: half the 1100 by 1240 picture.
constexpr int halfWidth = 550;
constexpr int halfHeight = 620;
/// Cleared points of the two-texel lattice that end the painting, of 550 by 620.
constexpr int paintedEnough = 235000;
/// Lattice columns counted each frame, as texel columns.
constexpr int columnsPerFrame = 70;
/// Seconds after the last change of a peel at which the tearing sound stops.
constexpr float tearQuiet = 0.1f;
constexpr const char* paintedTapes = "atles/ui/page/check/paintingPage/img_paintingpage_";

} // namespace

REGISTER_COMPONENT(UIPaintingPage);

void UIPaintingPage::Describe(Fields& fields)
{
    fields("brush", brush);
}

void UIPaintingPage::OnCreate()
{
    paintRawImg = node->Get<Image>("rawframe");
    const Ref<Node> tapeNode = node->Find("tape");
    for (int side = 0; side < 4; ++side) {
        const Ref<Node> tape = tapeNode->Find(sides[side]);
        stickers[side] = tape->Get<StickerComponent>();
        edges[side] = node->Find(std::string("frame/") + sides[side]);
        // Hung under the tape's face, the edge node is carried along when that face moves.
        edges[side]->SetParent(tape->Find("mainImage"));
        const Ref<StickerComponent> sticker = stickers[side];
        sticker->OnRatioValueChanged.Add(this, [this, sticker] { OnRatioValueChangedFunc(sticker); });
        sticker->OnEndDragFunc.Add(this, [this] { OnEndDragFunc(); });
        sticker->OnComplete.Add(this, [this, sticker] { OnStickerComplete(sticker); });
        // Stuck fast while the wall is being painted.
        sticker->SetEnabled(false);
    }
}

void UIPaintingPage::OnStart()
{
    activeTex = paintRawImg->MakeWritable();
    brushTex = brush->WritableCopy()->picture.texture;
    Start(StrokeSound(isSFXBrushed));
}

void UIPaintingPage::OnPointerDown(const PointerEvent& event)
{
    if (isPaintOk)
        return;
    isSFXBrushed = false;
    // A count still running must not finish during a new stroke, or the painting would end under
    // the finger. The next release counts again from zero.
    counting.Stop();
    Paint(event.position);
}

void UIPaintingPage::OnDrag(const PointerEvent& event)
{
    if (!isPaintOk)
        Paint(event.position);
}

void UIPaintingPage::OnPointerUp(const PointerEvent&)
{
    if (!isPaintOk)
        counting = Start(CountTransparent());
}

void UIPaintingPage::Paint(Vec2 screenPoint)
{
    const Vec2 local = ScreenToLocal(paintRawImg->node, screenPoint);
    // The local origin is the picture's centre: (0, 0) becomes texel (550, 620), and (-550, -620)
    // becomes texel (0, 0).
    const int px = static_cast<int>(local.x) + halfWidth;
    const int py = static_cast<int>(local.y) + halfHeight;
    const int bw = brushTex->Width() / 2;
    const int bh = brushTex->Height() / 2;
    // A brush 100 texels wide covers px - 50 to px + 49 and reads its own columns 0 to 99.
    // Contains drops whatever hangs over the wall's edge.
    for (int x = px - bw; x < px + bw; ++x)
        for (int y = py - bh; y < py + bh; ++y)
            if (activeTex->Contains(x, y) && activeTex->Alpha(x, y) > 0 &&
                brushTex->Alpha(x - (px - bw), y - (py - bh)) > 0)
                activeTex->SetPixel(x, y, Color(1, 1, 1, 0));
    isSFXBrushed = true;
}

Routine UIPaintingPage::CountTransparent()
{
    if (isPaintOk)
        co_return;
    int count = 0;
    for (int i = 0; i < activeTex->Width(); i += 2) {
        for (int j = 0; j < activeTex->Height(); j += 2)
            count += activeTex->Alpha(i, j) <= 0;
        // As i is even, the count pauses at 0, 70, 140 and so on up to 1050: 16 pauses for a
        // picture 1100 wide, with at most 35 lattice columns between them.
        if (i % columnsPerFrame == 0)
            co_await NextFrame();
    }
    Log("{}", count);
    // The full lattice has 341000 points, so about 69 per cent of them must be clear.
    if (count > paintedEnough) {
        isPaintOk = true;
        OnEeaserEndEvent();
        paintRawImg->FadeTo(0, 0.1f);
    }
}

void UIPaintingPage::OnEeaserEndEvent()
{
    for (int side = 0; side < 4; ++side) {
        const SpritePtr painted = Resources().Load<Sprite>(paintedTapes + std::string(sides[side]) + "1");
        stickers[side]->backImage->sprite = painted;
        stickers[side]->mainImage->sprite = painted;
        edges[side]->SetActive(false);
        stickers[side]->SetEnabled(true);
    }
}

void UIPaintingPage::OnRatioValueChangedFunc(Ref<StickerComponent> com)
{
    // One lastRatio serves all four tapes, so going over to a tape with a different ratio also
    // counts as a change.
    ischange = lastRatio != com->Ratio();
    lastRatio = com->Ratio();
    com->AutoRefresh = false;
    if (ischange)
        Audio().CheckEff("sichang");
}

void UIPaintingPage::OnUpdate()
{
    if (ischange) {
        ischange = false;
        time = 0;
        return;
    }
    // At 0.03 seconds a frame, the fourth quiet frame brings time to 0.12 and stops the sound.
    time += Time::Delta();
    if (time > tearQuiet) {
        time = 0;
        Audio().StopEFF("sichang");
    }
}

void UIPaintingPage::OnEndDragFunc()
{
    Audio().StopEFF("sichang");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void UIPaintingPage::OnStickerComplete(Ref<StickerComponent> com)
{
    Audio().StopEFF("sichang");
    // Flown off the screen, it is done with.
    com->node->SetActive(false);
    if (++Count == 4)
        Win();
}

void UIPaintingPage::Win()
{
    // Keeps the board from being animated again once the level is won.
    if (IsWin)
        return;
    const Ref<Node> board = node->Find("Board");
    board->SetActive(true);
    board->ScaleTo(1, 0.5f).SetEase(Ease::InQuad).OnComplete(this, [this] {
        Audio().PlayEFF("gaigai");
        Vibrate(15, 0, 0.9f, 0.5f);
    });
    // Runs at once, without waiting for the board's half second of growth.
    UILevel::Win();
}

} // namespace game
