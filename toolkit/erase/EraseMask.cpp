/*
 * Clears texels of a copied picture under the finger and counts them until enough are gone. The
 * pointer handlers pass screen points to CheckPoint, which stamps the copy and adds to colorA; the
 * first stamp that lands on the picture starts a repeating check of that count against `rate`.
 * Once the check ends the mask, the handlers erase nothing more. PaintingEraseMask shares all this
 * but stamps with a higher threshold.
 */
#include "toolkit/erase/EraseMask.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "toolkit/helpers/UtilityHelper.h"

namespace game {
namespace {

constexpr float checkSeconds = 0.2f;
/// A brush or paint sound follows the finger once it has moved this far.
constexpr float soundDistance = 20;
/// Paint covers only texels more opaque than this.
constexpr float paintThreshold = 0.3f;

} // namespace

REGISTER_COMPONENT(EraseMask);
REGISTER_COMPONENT(SmearEraseMask);
REGISTER_COMPONENT(PaintingEraseMask);

void EraseMask::Describe(Fields& fields)
{
    fields("uiTex", uiTex);
    fields("brushSize", brushSize);
    fields("rate", rate);
}

void EraseMask::OnCreate()
{
    if (!uiTex)
        uiTex = node->Get<Graphic>();
    picture.Take(uiTex);
    // Transparent texels are part of this total though no stamp counts them, so `rate` must be
    // within reach of the texels above the threshold.
    maxColorA = static_cast<float>(picture.Width()) * picture.Height();
    colorA = 0;
    isStartEraser = isEndEraser = false;
}

std::vector<Vec2> EraseMask::Bezier(Vec2 start, Vec2 mid, Vec2 end, int segments) const
{
    return UtilityHelper::Bezier(start, mid, end, segments);
}

void EraseMask::CheckPoint(Vec2 screenPos, float threshold)
{
    const std::optional<Vec2> under = picture.Under(screenPos);
    if (!under)
        return;
    const Vec2 at = *under;
    const int a = static_cast<int>(at.x), b = static_cast<int>(at.y);
    const float reach = static_cast<float>(brushSize) * brushSize;
    for (int i = a - brushSize; i < a + brushSize; ++i)
        for (int j = b - brushSize; j < b + brushSize; ++j) {
            // Contains comes before any read of alpha, because a stamp near the edge reaches past
            // the picture.
            if ((i - at.x) * (i - at.x) + (j - at.y) * (j - at.y) > reach || !picture.Contains(i, j))
                continue;
            // A cleared texel holds 0 and does not pass again, so overlapping stamps count it
            // once.
            if (picture.Alpha(i, j) > threshold) {
                picture.SetAlpha(i, j, 0);
                ++colorA;
            }
        }
    if (!isStartEraser) {
        isStartEraser = true;
        percentCheck = Every(0, checkSeconds, [this] { getTransparentPercent(); });
        eraserStartEvent();
    }
}

void EraseMask::getTransparentPercent()
{
    if (isEndEraser)
        return;
    // Rounded to two decimals: 899,960 of 1,000,000 texels give 89.996, which becomes 90 and meets
    // a rate of 90.
    fate = std::round(colorA / maxColorA * 100 * 100) / 100;
    if (fate < rate)
        return;
    // Listeners of eraserEndEvent find the flag set and the node already inactive.
    isEndEraser = true;
    percentCheck.Stop();
    node->SetActive(false);
    eraserEndEvent();
}

void EraseMask::OnPointerDown(const PointerEvent& event)
{
    if (IsIdle())
        return;
    penultPos = event.position;
    CheckPoint(event.position);
}

void EraseMask::OnDrag(const PointerEvent& event)
{
    if (IsIdle())
        return;
    const Vec2 pointer = event.position;
    // The first drag only records its position: lastPos still belongs to the previous stroke, and
    // a curve would join the two.
    if (!twoPoints || Distance(pointer, lastPos) <= distance) {
        twoPoints = true;
        lastPos = pointer;
        return;
    }
    CheckPoint(pointer);
    // A travel of 40 gives 40 / 12 = 3, then 3 * 1.2 = 3 segments after truncation; the limits are
    // 1 and 12.
    const int segments =
        static_cast<int>(std::clamp(static_cast<int>(Distance(lastPos, pointer) / radius), 1, 10) * 1.2f);
    const std::vector<Vec2> curve = Bezier(penultPos, lastPos, pointer, segments);
    for (const Vec2 point : curve)
        CheckPoint(point);
    lastPos = pointer;
    // A single segment yields just the curve's two ends, and then the old control point stays.
    if (curve.size() >= 3)
        penultPos = curve[curve.size() - 2];
}

void EraseMask::OnPointerUp(const PointerEvent&)
{
    if (!IsIdle())
        twoPoints = false;
}

void SmearEraseMask::OnBeginDrag(const PointerEvent& event)
{
    lastMousePos = event.position;
}

void SmearEraseMask::OnDrag(const PointerEvent& event)
{
    EraseMask::OnDrag(event);
    if (isEndEraser)
        return;
    if (Distance(event.position, lastMousePos) > soundDistance)
        Audio().CheckEff("Brush_03");
    // Renewed at every drag, so the sound depends on the travel between two events, not since it
    // last played.
    lastMousePos = event.position;
}

void PaintingEraseMask::OnPointerDown(const PointerEvent& event)
{
    if (IsIdle())
        return;
    penultPos = event.position;
    CheckPoint(event.position, paintThreshold);
    lastMousePos = event.position;
}

void PaintingEraseMask::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    isdrag = true;
    if (isEndEraser)
        return;
    const Vec2 pointer = event.position;
    if (!twoPoints || Distance(pointer, lastPos) <= distance) {
        twoPoints = true;
        lastPos = pointer;
    } else {
        CheckPoint(pointer, paintThreshold);
        lastPos = pointer;
    }
    if (isEndEraser)
        return;
    if (Distance(pointer, lastMousePos) > soundDistance)
        Audio().CheckEff("tu");
    lastMousePos = pointer;
}

void PaintingEraseMask::OnPointerUp(const PointerEvent& event)
{
    // The paint sound stops with the stroke.
    isdrag = false;
    EraseMask::OnPointerUp(event);
}

// isdrag stays set while the finger rests, so a stroke is silenced only after the lift; a lift
// during a pause takes effect once play resumes.
void PaintingEraseMask::OnLateUpdate()
{
    if (!IsGameLevelPaused() && !isdrag)
        Audio().StopEFF("tu");
}

} // namespace game
