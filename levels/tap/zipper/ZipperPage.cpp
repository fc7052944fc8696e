/*
 * Runs a zip whose slider follows the finger vertically and wins on touching the background
 * trigger, while two mesh halves bend away from it. The halves never hear from the slider: each
 * reads its height every frame and works out its own shape and teeth from that. The teeth carry
 * colliders' names that the slider's trigger handler recognises, which is how passing them makes a
 * sound.
 */
#include "levels/tap/zipper/ZipperPage.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

/// The slider's travel, and its depth while held, in world units.
constexpr float lowestY = -5;
constexpr float highestY = 4.5f;
constexpr float heldZ = 3;
constexpr float returnSeconds = 0.4f;
/// Where it slides to once the door is open.
constexpr float offY = -9;
constexpr float offSeconds = 1;
// Spacing of the grid: the default 8 by 20 cells make a half 4 units wide and 10 high.
constexpr float cell = 0.5f;
/// Teeth above the slider lean out by this many degrees for each world unit.
constexpr float leanPerUnit = 4;
// Given to the copies in CreateShape and matched in the slider's OnTriggerBegin, so both must use
// the same name.
const char* const toothName = "zipperPart(Clone)";

} // namespace

REGISTER_COMPONENT(ZipperPage);
REGISTER_COMPONENT(ZipperController);
REGISTER_COMPONENT(ClothesController);

void ZipperPage::OnCreate()
{
    isReady = true;
}

// The slider

void ZipperController::OnCreate()
{
    originalY = node->Position().y;
    page = node->GetAbove<ZipperPage>();
    currentCam = page->node->Find("Camera")->Get<Camera>();
}

// The door has a camera of its own, so the pointer must be converted through that one for the
// slider to keep up with the finger.
Vec3 ZipperController::PointerWorld(const PointerEvent& event) const
{
    return Vec3(currentCam->ScreenToWorld(event.position), 0);
}

void ZipperController::OnColliderPress(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    // A slide back still running from the last release would pull against the finger.
    node->KillTweens();
    isDown = true;
    posDelta = node->Position() - PointerWorld(event);
}

void ZipperController::OnColliderDrag(const PointerEvent& event)
{
    if (isWin || !page->isReady || !isDown || IsGameLevelPaused())
        return;
    // The offset taken at the press keeps the slider from jumping to the finger. With an offset of
    // 0.5, a finger at -6 asks for -5.5 and gets -5.
    const float y = std::clamp(PointerWorld(event).y + posDelta.y, lowestY, highestY);
    node->SetPosition(Vec3(node->Position().x, y, heldZ));
}

void ZipperController::OnColliderRelease(const PointerEvent&)
{
    isDown = false;
    // After the win the slider is on its way off the screen, and a return would cancel that.
    if (!page->IsWin)
        node->MoveYTo(originalY, returnSeconds);
}

void ZipperController::OnTriggerBegin(const Contact2D& contact)
{
    if (contact.node->name == "Background") {
        isWin = true;
        page->Win();
        node->KillTweens();
        node->MoveYTo(offY, offSeconds);
    } else if (contact.node->name == toothName && page->isReady) {
        Audio().PlayEFF("lalianda" + std::to_string(Random::Int(1, 4)));
        Vibrate(17, 0, 1, 1);
    }
}

// A half of the door

void ClothesController::Describe(Fields& fields)
{
    fields("xSize", xSize);
    fields("ySize", ySize);
    fields("isLeft", isLeft);
    fields("zipperPart", zipperPart);
    fields("zipper", zipper);
    fields("color", color);
}

void ClothesController::OnCreate()
{
    mf = node->Get<MeshView>();
    zipperParts.clear();
}

void ClothesController::OnStart()
{
    mf->mesh = {};
    mf->surface.color = color;
    CreateShape();
    UpdateMesh();
}

// Reads the current vertices, so they must be filled or bent first. Left teeth sit 0.25 higher,
// half a cell, so that they fall between the right ones when both halves stand level.
Vec3 ClothesController::ToothPlace(int row) const
{
    const Vec3 inner = vertices[InnerVertex(row)] + node->Position();
    return isLeft ? inner + Vec3(-0.1f, 0.25f, -1) : inner + Vec3(0.1f, 0, -1);
}

void ClothesController::CreateShape()
{
    vertices.clear();
    for (int r = 0; r <= ySize; ++r)
        for (int c = 0; c <= xSize; ++c)
            vertices.emplace_back(cell * c, cell * r, 0);
    // The shape at rest. OnUpdate measures each bend from it, so bends don't pile up from frame to
    // frame.
    verticesCopy = vertices;
    for (int r = 0; r <= ySize; ++r) {
        const Ref<Node> tooth = zipperPart->Copy(node);
        tooth->name = toothName;
        tooth->SetPosition(ToothPlace(r));
        tooth->Get<SpriteView>()->flipX = isLeft;
        tooth->SetActive(true);
        zipperParts.push_back(tooth);
    }
    triangles.clear();
    const auto across = static_cast<std::uint32_t>(xSize + 1);
    for (int r = 0; r < ySize; ++r)
        for (int c = 0; c < xSize; ++c) {
            const auto k = static_cast<std::uint32_t>(r) * across + static_cast<std::uint32_t>(c);
            // Two triangles to a cell, wound the same way. With 9 vertices to a row, the first
            // cell gives 0, 9, 1 and 1, 9, 10.
            triangles.insert(triangles.end(), {k, k + across, k + 1, k + 1, k + across, k + across + 1});
        }
}

void ClothesController::UpdateMesh()
{
    mf->mesh.vertices = vertices;
    mf->mesh.triangles = triangles;
    mf->mesh.RecalculateNormals();
}

void ClothesController::OnUpdate()
{
    // The mesh shows the vertices as the last frame left them.
    UpdateMesh();
    const float sliderY = zipper->Position().y;
    // How far the slider is below the top edge of this half; the top row moves outward by half of
    // it.
    const float a = cell * static_cast<float>(ySize) + node->Position().y - sliderY;
    const float side = isLeft ? -1.f : 1.f;
    const int across = xSize + 1;
    for (int c = 0; c <= xSize; ++c) {
        const int v = ySize * across + c;
        vertices[v].x = verticesCopy[v].x + side * a / 2;
    }
    // Each row moves by the shift of the row above divided by g. With a = 5, g is 1.35 and the
    // shifts run 2.5, 1.85, 1.37 and so on downward. A lower slider makes g smaller, so the bend
    // reaches farther down; g must stay above 1, that is a below 13.75, for the shifts to shrink.
    const float g = 1.55f - 0.04f * a;
    // Goes from the top down, because each row needs the new position of the row above.
    for (int r = ySize - 1; r >= 0; --r)
        for (int c = 0; c <= xSize; ++c) {
            const int v = r * across + c;
            const int above = v + across;
            vertices[v].x = verticesCopy[v].x + (vertices[above].x - verticesCopy[above].x) / g;
        }
    for (int r = 0; r <= ySize; ++r) {
        const Ref<Node> tooth = zipperParts[r];
        tooth->SetPosition(ToothPlace(r));
        tooth->Get<SpriteView>()->flipX = isLeft;
        const float toothY = tooth->Position().y;
        // A tooth 2 units above the slider turns by 8 degrees, positive on the left half and
        // negative on the right. Teeth at or below the slider keep the angle they had.
        if (sliderY < toothY)
            tooth->SetAngle((toothY - sliderY) * leanPerUnit * -side);
    }
}

} // namespace game
