/*
 * Squeezes a tube by moving vertices of a flat grid mesh. PointerTouchController carries a trigger
 * collider along with the first touch; while it overlaps a TouchPoint, that point moves inward,
 * drags its vertices along and raises the tube's count. The fingertip's own trigger callbacks run
 * or halt the paste's animation. Its OnUpdate wins when the count passes squeezesToWin, which an
 * event of that animation can also bring about through Finish.
 */
#include "levels/tap/toothpaste/ToothpastePage.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

/// The tube's grid: columns at x 0, 5 and 10 and rows at y 0 to 35, in the tube's own units.
constexpr int columns = 3;
constexpr int rows = 8;
constexpr float spacing = 5;
// The 2 by 7 cells need 84 indices; the last 6 stay zero and make two triangles without area.
constexpr int triangleIndices = 90;
/// The side points: those named "right" drive these vertices of the right column, downward from the top point, and
/// those named "left" these of the left column.
constexpr int rightTopVertex = 22;
constexpr int leftTopVertex = 6;
constexpr int pointsPerSide = 5;
/// How far a point, and its vertex, move in one physics step of squeezing.
constexpr float pointStep = 0.025f;
// The edge moves four times as far as its point: after 10 steps the point has gone 0.25 and the
// vertex 1.
constexpr float vertexStep = 0.1f;
constexpr float aboveTopStep = 0.07f;
constexpr float belowBottomStep = 0.05f;
// The count must exceed this, so the 346th step wins. Two points touched at once count two in a
// step.
constexpr int squeezesToWin = 345;
/// The paste is all out: an event of its animation says so.
constexpr int pasteOut = 400;
constexpr float squeezingPace = 0.4f;
constexpr float soundGap = 0.3f;
/// Where the fingertip waits while no finger is down, away from the tube.
const Vec3 parked{-2, -4, 0};

} // namespace

REGISTER_COMPONENT(ToothpastePage);
REGISTER_COMPONENT(ToothpasteController);
REGISTER_COMPONENT(PointerTouchController);

// The tube

void ToothpasteController::OnCreate()
{
    view = node->Get<MeshView>();
    for (int side = 0; side < 2; ++side) {
        // True for the points named "right": it means that they are pushed to the left, towards
        // smaller x.
        const bool isLeft = side == 0;
        for (int number = 1; number <= pointsPerSide; ++number) {
            const Ref<Node> child = node->Find((isLeft ? "right" : "left") + std::to_string(number));
            if (!child)
                continue;
            const Ref<TouchPoint> point = child->Add<TouchPoint>();
            // For example, right3 drives vertex 20 and left5 drives vertex 2.
            point->pointIndex = (isLeft ? rightTopVertex : leftTopVertex) - (number - 1);
            point->isLeft = isLeft;
            point->isTop = number == 1;
            point->isBottom = number == pointsPerSide;
            point->toothpaste = this;
        }
    }
    count = 0;
}

void ToothpasteController::OnStart()
{
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            // Vertices go column by column, so column i, row j has index 8 * i + j: the left edge
            // is 0 to 7, the right edge 16 to 23. The point indices rely on this order.
            vertices.emplace_back(spacing * static_cast<float>(i), spacing * static_cast<float>(j), 0);
            uv.emplace_back(static_cast<float>(i) / (columns - 1), static_cast<float>(j) / (rows - 1));
        }
    for (int i = 0; i < columns - 1; ++i)
        for (int j = 0; j < rows - 1; ++j) {
            const auto k = static_cast<std::uint32_t>(rows * i + j);
            // Two triangles to a cell; the first cell gives 0, 1, 9 and 0, 9, 8.
            triangles.insert(triangles.end(), {k, k + 1, k + rows + 1, k, k + rows + 1, k + rows});
        }
    triangles.resize(triangleIndices, 0);
}

void ToothpasteController::OnUpdate()
{
    // Pushes change just the controller's own vertices, and this copy makes them visible.
    view->mesh.vertices = vertices;
    view->mesh.uvs = uv;
    view->mesh.triangles = triangles;
}

bool ToothpasteController::TouchPoint::IsPushedIn() const
{
    // Below the top point the limit lies 0.1 further in for each point down: right2 stops below
    // 7.1 and right5 below 6.8, left2 above 3.1 and left5 above 3.4.
    const float x = node->LocalPosition().x;
    if (isLeft) {
        const float offset = isTop ? 0 : static_cast<float>(rightTopVertex - pointIndex) * 0.1f;
        return x < (isTop ? 7.7f : 7.2f - offset);
    }
    const float offset = isTop ? 0 : static_cast<float>(leftTopVertex - pointIndex) * 0.1f;
    return x > (isTop ? 2.f : 3.f + offset);
}

void ToothpasteController::TouchPoint::Push(int vertex, float by) const
{
    toothpaste->vertices[static_cast<std::size_t>(vertex)].x += isLeft ? -by : by;
}

void ToothpasteController::TouchPoint::OnTriggerStay(const Contact2D& contact)
{
    if (!toothpaste || !contact.node->Get<PointerTouchController>())
        return;
    // Tested before counting, so the step that finds the point at its limit adds nothing to the
    // count.
    if (IsPushedIn()) {
        const std::vector<Ref<Skeleton>> pastes = node->Parent()->Parent()->GetInChildren<Skeleton>();
        if (!pastes.empty())
            pastes.front()->timeScale = 0;
        node->Destroy();
        return;
    }
    ++toothpaste->count;
    Vec3 at = node->LocalPosition();
    at.x += isLeft ? -pointStep : pointStep;
    node->SetLocalPosition(at);
    Push(pointIndex, vertexStep);
    // The vertices just beyond the end points, 23 and 7 above and 17 and 1 below, have no point of
    // their own; a smaller push lets the edge taper there.
    if (isTop)
        Push(pointIndex + 1, aboveTopStep);
    if (isBottom)
        Push(pointIndex - 1, belowBottomStep);
    Vibrate(15, 0, 0.8f, 0.8f);
}

// The fingertip

void PointerTouchController::Describe(Fields& fields)
{
    fields("sa", sa);
    fields("toothpaste", toothpaste);
}

void PointerTouchController::OnStart()
{
    page = node->GetAbove<Level>();
    // Held still from the start, so no paste comes out before the tube is touched.
    sa->timeScale = 0;
    sa->Play("animation", false);
    sa->onEvent.Add(this, [this](const std::string&) { Finish(); });
}

void PointerTouchController::Finish()
{
    // Lies above squeezesToWin, so the next OnUpdate wins however few steps were counted.
    toothpaste->count = pasteOut;
}

void PointerTouchController::OnUpdate()
{
    if (page->IsWin) {
        // Set again each frame after the win, since a trigger callback may still slow or halt the
        // paste.
        sa->timeScale = 1;
        return;
    }
    soundTimer += Time::Delta();
    const std::vector<Touch>& touches = Input::Touches();
    if (toothpaste->count > squeezesToWin) {
        sa->timeScale = 1;
        isKeeping = false;
        page->Win();
    } else if (!touches.empty()) {
        if (touches.front().phase == TouchPhase::Began)
            isKeeping = true;
        else if (touches.front().phase == TouchPhase::Ended) {
            isKeeping = false;
            sa->timeScale = 0;
        }
    }
    if (!isKeeping) {
        // Moving the collider away ends its contacts; left on the tube, it would go on squeezing
        // with no finger down.
        node->SetPosition(parked);
        return;
    }
    if (!touches.empty())
        node->SetPosition(Vec3(Camera::World()->ScreenToWorld(touches.front().position), 0));
}

void PointerTouchController::OnTriggerBegin(const Contact2D&)
{
    // A finger sliding along the side enters one point after another, and the gap keeps the sound
    // from stacking up.
    if (soundTimer > soundGap) {
        Audio().PlayEFF("jiyagao");
        soundTimer = 0;
    }
    sa->timeScale = squeezingPace;
}

void PointerTouchController::OnTriggerStay(const Contact2D&)
{
    // Leaving one point halts the paste even while another is still touched; this sets it going
    // again.
    sa->timeScale = squeezingPace;
}

void PointerTouchController::OnTriggerEnd(const Contact2D&)
{
    sa->timeScale = 0;
}

} // namespace game
