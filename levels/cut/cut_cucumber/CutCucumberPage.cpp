/*
 * Cuts a cucumber slice by slice with a knife whose height follows the finger. Striking a mark
 * makes `Cut` drop the slice numbered `currentCukeIndex` and sets `isReady`; `OnUpdate` uses that
 * flag up once the knife is high enough, moving cucumber and ground on for the next stroke. After
 * the winning cut `OnUpdate` only holds the loose slices still.
 */
#include "levels/cut/cut_cucumber/CutCucumberPage.h"

#include "engine/input/Input.h"
#include "engine/render/ModelView.h"

namespace game {
namespace {

constexpr int slicesToWin = 15;
// `OnStart` gives this name to the marks, and `OnCollisionBegin` and `Loosen` know them by it.
const std::string markName = "check";
const std::string sliceName = "cuke";
/// The knife follows the finger at this many pixels a world unit, between these heights.
constexpr float pixelsPerUnit = 700;
constexpr float lowest = -0.1f;
constexpr float highest = 1.5f;
/// Lifted this far above where it first rested, it lets the cucumber come on.
constexpr float clearance = 0.3f;
const Vec3 cucumberStep{0, 0, -0.11f};
constexpr float cucumberSeconds = 0.2f;
const Vec3 groundStep{0, 0, -0.5f};
constexpr float groundSeconds = 0.5f;
const Vec3 cutPush{0, 0, -2};
constexpr float sliceMass = 0.1f;
constexpr float settleSeconds = 1;

} // namespace

REGISTER_COMPONENT(CutCucumberPage);
REGISTER_COMPONENT(CutCucumberController);

void CutCucumberController::Describe(Fields& fields)
{
    fields("cucumber", cucumber);
    fields("ground", ground);
    fields("markSize", markSize);
    fields("markCentre", markCentre);
}

void CutCucumberController::OnCreate()
{
    const Vec3 at = node->Position();
    // Lies below the starting height: a knife that starts at 1.2 has to rise past 0.9.
    originalY = at.y - clearance;
    basicPos = Vec2(at);
    // Let go without having moved, the knife stays where it is.
    tempPos = at;
}

void CutCucumberController::OnStart()
{
    for (const Ref<Node>& slice : cucumber->Children()) {
        const Ref<Node> mark = slice->AddChild(markName);
        const auto box = mark->Add<Collider3D>();
        box->box = markSize;
        box->offset = markCentre;
        slice->Add<Collider3D>()->model = slice->Get<ModelView>()->model;
    }
}

void CutCucumberController::OnColliderPress(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    isKeeping = true;
    lastPos = event.position;
}

void CutCucumberController::OnColliderRelease(const PointerEvent&)
{
    if (IsGameLevelPaused())
        return;
    isKeeping = false;
    basicPos = Vec2(tempPos);
}

void CutCucumberController::OnUpdate()
{
    if (IsGameLevelPaused())
        return;
    if (isWin) {
        for (const Ref<Body3D>& body : cucumber->GetInChildren<Body3D>())
            body->velocity = {};
        return;
    }
    if (Input::IsHeld() && isKeeping) {
        // Measured from the press, not from the last frame: from a height of 1, a finger 700
        // pixels down gives 0, and 1400 down gives -1, held at -0.1.
        const float y = std::clamp(basicPos.y + (Input::Position().y - lastPos.y) / pixelsPerUnit, lowest, highest);
        tempPos = {basicPos.x, y, node->Position().z};
        node->SetPosition(tempPos);
    }
    if (isReady && node->Position().y > originalY) {
        isReady = false;
        // The ground's shift outlasts the cucumber's, so a quick stroke may find it still running.
        ground->KillTweens();
        cucumber->ShiftBy(cucumberStep, cucumberSeconds);
        ground->ShiftBy(groundStep, groundSeconds);
    }
}

void CutCucumberController::OnCollisionBegin(const Contact3D& contact)
{
    if (contact.node->name != markName)
        return;
    Audio().PlayEFF("qie");
    Cut();
    isReady = true;
}

Ref<Body3D> CutCucumberController::Loosen(Ref<Node> slice)
{
    // With its mark gone, a fallen slice no longer counts as a stroke when the knife meets it.
    if (const Ref<Node> mark = slice->Find(markName))
        mark->Destroy();
    return slice->Add<Body3D>();
}

void CutCucumberController::Cut()
{
    Vibrate(10, 0, 1, 1);
    // Whichever mark was struck, the slice that is next comes off.
    const Ref<Node> slice = cucumber->Find(sliceName + std::to_string(currentCukeIndex));
    if (!slice)
        return;
    const auto body = Loosen(slice);
    // Pushed off as a whole slice would be, and then light.
    body->AddImpulse(cutPush);
    // An impulse changes speed by its size over the mass: 2 gives a mass of 1 a speed of 2, but a
    // mass of 0.1 a speed of 20.
    body->mass = sliceMass;
    slice->Timer(settleSeconds).OnComplete(slice, [body] { body->freezePosition = Axes::All(); });
    // Compares before counting up: the cut of slice 15 wins and leaves the index at 16, the end
    // piece, which is loosened below without a push.
    if (currentCukeIndex++ == slicesToWin) {
        isWin = true;
        node->GetAbove<CutCucumberPage>()->Win();
        if (const Ref<Node> end = cucumber->Find(sliceName + std::to_string(currentCukeIndex)))
            Loosen(end)->mass = sliceMass;
    }
}

} // namespace game
