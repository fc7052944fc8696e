#include "toolkit/peel/FoldPeel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr const char* resetName = "ResetCoroutine";
/// Beyond the threshold the fold stays as it is for so long, and then the sticker comes free.
constexpr float freeMargin = 120;
/// A drag shorter than this folds the sticker without a sound.
constexpr float soundDistance = 20;
/// The fold line lies three drags from the corner: it is the bisector of the corner and six drags on.
constexpr float foldReach = 6;
/// Corners other than the first are drawn in towards the middle.
constexpr float cornerInset = 1.1f;
constexpr float numberCornerInset = 3;
/// Shares of the way a second as a fold flattens.
constexpr float resetRate = 5;
/// How far a free sticker may hang over the edge of the screen, as shares of its size.
constexpr float screenInset = 1.f / 8;

Vec2 UnitPoint(Ref<Node> sheet, Vec2 local)
{
    const Rect rect = sheet->LocalRect();
    return (local - rect.min) / rect.Size();
}

} // namespace

FoldLine FoldLine::Between(Ref<Node> sheet, Vec2 anchor, Vec2 pull)
{
    const Vec2 along = Normalized(pull - anchor);
    const Vec2 middle = (anchor + pull) / 2.f;
    const Ref<Camera> camera = Camera::Main();
    const Vec2 onLine = middle + 10.f * Vec2(-along.y, along.x);
    const Vec2 unit = UnitPoint(sheet, ScreenToLocal(sheet, camera->WorldToScreen(onLine)));
    const float k = -along.x / along.y;
    return {k, unit.y - k * unit.x};
}

void FoldBetween(Ref<Image> sheet, Vec2 anchor, Vec2 pull)
{
    const FoldLine line = FoldLine::Between(sheet->node, anchor, pull);
    sheet->material.Set("_K", line.k);
    sheet->material.Set("_B", line.b);
    sheet->material.Set("_NeedReverse", anchor.y);
}

Routine FoldTowards(Ref<Image> sheet, std::optional<float> k, float b, float rate)
{
    const float k0 = sheet->material.Float("_K");
    const float b0 = sheet->material.Float("_B");
    for (float t = 0; t < 1;) {
        t += Time::Delta() * rate;
        if (k)
            sheet->material.Set("_K", Mix(k0, *k, std::min(t, 1.f)));
        sheet->material.Set("_B", Mix(b0, b, std::min(t, 1.f)));
        co_await NextFrame();
    }
}

void FoldPeelSticker::Describe(Fields& fields)
{
    fields("basicDragDistance", basicDragDistance);
    fields("setDragDistance", setDragDistance);
}

void FoldPeelSticker::OnCreate()
{
    rt = node;
    image = node->Get<Image>();
    rb = node->Get<Body2D>();
}

void FoldPeelSticker::OnEnable()
{
    image->material.Set("_NeedReverse", 1.f);
    image->material.Set("_K", 0.f);
    image->material.Set("_B", 1.f);
    image->material.Set("_MaskColor", Color());
}

void FoldPeelSticker::BeginPeel(Vec2 screenPoint)
{
    rb->type = BodyType::Static;
    Stop(resetName);
    startLocalPoint = ScreenToLocal(rt, screenPoint);
    playOneceSFX = true;
}

FoldPeelSticker::Peel FoldPeelSticker::PeelStep(Vec2 screenPoint)
{
    const Vec2 local = ScreenToLocal(rt, screenPoint);
    const Vec2 drag = local - startLocalPoint;
    // A finger that has gone round the sticker has a threshold of its own.
    const float angle = SignedAngle(local, startLocalPoint);
    const float threshold = angle > 150 || angle < -100 ? setDragDistance : basicDragDistance;
    const float length = Length(drag);
    if (length > threshold + freeMargin) {
        canMove = true;
        return Peel::Freed;
    }
    if (length > threshold)
        return Peel::Stuck;
    if (playOneceSFX && length > soundDistance) {
        playOneceSFX = false;
        OnPeelStart();
    }
    UpdateFold(drag);
    return Peel::Folding;
}

void FoldPeelSticker::UpdateFold(Vec2 d)
{
    const Rect rect = rt->LocalRect();
    const float left = rect.min.x, bottom = rect.min.y;
    const bool isNumber = node->name == "Num01";
    const float leftInset = isNumber ? numberCornerInset : cornerInset;
    // The corner that lifts, by the way the finger goes; a later row wins.
    Vec2 corner;
    if (d.x >= 0 && d.y >= 0)
        corner = {left, bottom};
    if (d.x >= 0 && d.y <= 0)
        corner = {left / cornerInset, -bottom / cornerInset};
    if (d.x <= 0 && d.y >= 0)
        corner = {-left / leftInset, bottom / leftInset};
    if (d.x <= 0 && d.y <= 0)
        corner = {-left / leftInset, -bottom / leftInset};
    if (d.y == 0)
        d.y = -0.1f;
    if (d.x == 0)
        d.x = -0.1f;

    const Vec2 from = rt->ToWorld(corner);
    const Vec2 to = rt->ToWorld(corner + foldReach * d);
    FoldLine line = FoldLine::Between(rt, from, to);
    if (isNumber) {
        line.b = std::clamp(line.b, 0.3f, 1.f);
        line.k = std::clamp(line.k, -0.1f, 0.1f);
    }
    SetFold(line, corner.y);
}

void FoldPeelSticker::SetFold(FoldLine line, float needReverse)
{
    image->material.Set("_K", line.k);
    image->material.Set("_B", line.b);
    image->material.Set("_NeedReverse", needReverse);
    isNeedReverse = needReverse < 0;
}

void FoldPeelSticker::EndPeel()
{
    rb->type = BodyType::Dynamic;
    canMove = false;
    Start(resetName, FoldTowards(image, 0.f, isNeedReverse ? -0.5f : 1.f, resetRate));
}

void FoldPeelSticker::FollowFinger(Vec2 screenPoint)
{
    const Vec2 world = Camera::Main()->ScreenToWorld(screenPoint);
    rt->SetPosition(Vec3(world, rt->Position().z));
}

void FoldPeelSticker::ClampToScreen()
{
    const Vec2 reach = Screen::size / 2.f - screenInset * rt->Size();
    rt->SetAnchoredPosition(Rect{-reach, reach}.Nearest(rt->AnchoredPosition()));
}

} // namespace game
