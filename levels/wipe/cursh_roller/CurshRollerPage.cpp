/*
 * Paints a pattern onto a writable board texture under a dragged roller and decides the win by
 * sampling that texture. Each drag step moves the roller, scrolls its stripes and calls Paint,
 * which recolours texels that do not yet resemble the pattern. A release starts CountPatterned,
 * which spreads its work over several frames, and a new press stops it. Painting and counting
 * share one colour comparison and tolerance.
 */
#include "levels/wipe/cursh_roller/CurshRollerPage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "toolkit/drag/Reach.h"
#include "toolkit/erase/StrokeSound.h"

namespace game {
namespace {

/// The paint point lies this many texels above the roller's pivot, in the middle of its drum.
constexpr int paintAbove = 120;
/// How alike a painted texel and its target are, in hue and saturation.
constexpr float likeness = 0.3f;
/// Texels with less alpha than this, of the board or the stamp, are never painted.
constexpr float solid = 0.9f;
/// Patterned points of the three-texel lattice that win.
constexpr int patternedEnough = 292300;
/// Lattice columns counted each frame, as texel columns.
constexpr int columnsPerFrame = 40;

struct Hsv {
    float h, s, v;
};

// Hue is a fraction of the circle from 0 to 1. For (1, 0.77, 0.24) the range is 0.76, so hue is
// 0.53 / 0.76 / 6, about 0.12, and saturation is 0.76. Adding 6 before the fmod keeps hue from
// going negative when blue exceeds green. Greys get hue 0, and black gets saturation 0 without a
// division by zero.
Hsv ToHsv(Color c)
{
    const float high = std::max({c.r, c.g, c.b});
    const float low = std::min({c.r, c.g, c.b});
    const float range = high - low;
    float h = 0;
    if (range > 0) {
        if (high == c.r)
            h = std::fmod((c.g - c.b) / range + 6, 6.f);
        else if (high == c.g)
            h = (c.b - c.r) / range + 2;
        else
            h = (c.r - c.g) / range + 4;
        h /= 6;
    }
    return {h, high > 0 ? range / high : 0, high};
}

} // namespace

REGISTER_COMPONENT(CurshRollerPage);
REGISTER_COMPONENT(RollerController);

bool AreColorsSimilarHSV(Color color1, Color color2, float tolerance)
{
    const Hsv one = ToHsv(color1);
    const Hsv two = ToHsv(color2);
    return std::abs(one.h - two.h) < tolerance && std::abs(one.s - two.s) < tolerance;
}

void RollerController::Describe(Fields& fields)
{
    fields("brush", brush);
    fields("checkTex", checkTex);
}

void RollerController::OnCreate()
{
    page = node->GetAbove<CurshRollerPage>();
    rt = node;
    rollerStripeRawImg = node->Get<RawImage>("Roller/RollerBoard/RollerMain/RollerStripe");
    boardRawImg = page->node->Get<Image>("Board");
}

void RollerController::OnStart()
{
    activeTex = boardRawImg->MakeWritable();
    brushTex = brush->WritableCopy()->picture.texture;
    checkTexture = checkTex->WritableCopy()->picture.texture;
    Start(StrokeSound(isSFXBrushed));
}

void RollerController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    // A count left from the last release is dropped, and the next release counts again from zero.
    counting.Stop();
    posDelta = Vec2(rt->Position()) - event.WorldPosition();
    lastPos = event.WorldPosition();
    isSFXBrushed = false;
}

void RollerController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    // Kept on the screen and clear of the hint card's corner, where its drum still reaches every edge of the board.
    rt->SetPosition(Vec3(Reach::Nearest(rt, event.WorldPosition() + posDelta), 0));
    rollerStripeRawImg->uvOffset.y -= 0.5f * (event.WorldPosition().y - lastPos.y);
    lastPos = event.WorldPosition();

    // Adding half the size moves the origin from the board's middle to its corner, with one local
    // unit taken as one texel. On a board of 1000 by 1200, local (-100, 50) gives texel (400,
    // 770), paintAbove included.
    const Vec2 local = ScreenToLocal(boardRawImg->node, Camera::Main()->WorldToScreen(rt->Position()));
    const Vec2 board = boardRawImg->node->Size();
    Paint(static_cast<int>(local.x + board.x / 2), static_cast<int>(local.y + board.y / 2) + paintAbove);
    Vibrate(15, 0, 0.8f, 0.5f);
}

void RollerController::Paint(int px, int py)
{
    const int bw = brushTex->Width();
    const int bh = brushTex->Height();
    int b = 0;
    // The stamp is sampled at 1.2 texels for every 2 board texels. With bw 100, x runs from px -
    // 85 to below px + 75, which is 80 steps, and the last one reads stamp column 95, still inside
    // the stamp.
    for (int x = px - static_cast<int>(0.85f * bw); x < px + static_cast<int>(0.75f * bw); x += 2, ++b) {
        // Skipped columns still advance b, which keeps the stamp aligned when the roller overhangs
        // the board's edge.
        if (x < 0 || x >= activeTex->Width())
            continue;
        int e = 0;
        for (int y = py - static_cast<int>(0.9f * bh); y < py + static_cast<int>(0.7f * bh); y += 2, ++e) {
            if (y < 0 || y >= activeTex->Height())
                continue;
            const Color current = activeTex->Pixel(x, y);
            const Color stamp = brushTex->Pixel(static_cast<int>(std::ceil(1.2f * static_cast<float>(b))),
                                                static_cast<int>(std::ceil(1.2f * static_cast<float>(e))));
            const Color target = checkTexture->Pixel(x, y) * stamp;
            // Texels already close to the target are left as they are. The others are filled as
            // two by two blocks, because both loops advance by 2.
            if (current.a >= solid && stamp.a >= solid && !AreColorsSimilarHSV(current, target, likeness))
                for (int dx = 0; dx < 2; ++dx)
                    for (int dy = 0; dy < 2; ++dy)
                        activeTex->SetPixel(x + dx, y + dy, target);
        }
    }
    isSFXBrushed = true;
}

void RollerController::OnPointerUp(const PointerEvent&)
{
    if (!page->IsWin)
        counting = Start(CountPatterned());
}

Routine RollerController::CountPatterned()
{
    if (page->IsWin)
        co_return;
    int count = 0;
    const Color brushCol = brushTex->Pixel(brushTex->Width() / 2, brushTex->Height() / 2);
    for (int i = 0; i < activeTex->Width(); i += 3) {
        for (int j = 0; j < activeTex->Height(); j += 3)
            count += AreColorsSimilarHSV(activeTex->Pixel(i, j), checkTexture->Pixel(i, j) * brushCol, likeness);
        // Since i grows by 3, this holds at 0, 120, 240 and so on, which leaves 40 lattice columns
        // between yields.
        if (i % columnsPerFrame == 0)
            co_await NextFrame();
    }
    Log("{}", count);
    // Exactly 292300 points do not win. Each point stands for nine texels, so the threshold is
    // about 2.6 million texels.
    if (count > patternedEnough) {
        boardRawImg->FadeTo(0, 0.1f);
        page->Win();
    }
}

} // namespace game
