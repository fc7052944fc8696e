#include "levels/placing/dolphin/DolphinPage.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

/// Pixels of drag for a degree of turn, the negative way to the right.
constexpr float pixelsPerDegree = -5;
/// Let go this near a right turn, it settles there.
constexpr float settleWithin = 2.3f;
constexpr float settleRate = 5;
/// The turn at which the pieces show the dolphin, and the same turn counted the other way.
const Vec3 rightTurn{0, -90, 0};
const Vec3 rightTurnAgain{0, 270, 0};
/// The turn that each piece has at the right turn.
const Vec3 pieceSquare{90, 180, 0};

/// Keeps x and y within (−360, 360), with their signs.
Vec3 Folded(Vec3 angles)
{
    return {std::fmod(angles.x, 360.f), std::fmod(angles.y, 360.f), angles.z};
}

bool InWindow(float y)
{
    return (y > -95 && y < -85) || (y > 265 && y < 275);
}

} // namespace

REGISTER_COMPONENT(DolphinPage);
REGISTER_COMPONENT(DolphinPieceMono);

void DolphinPage::Describe(Fields& fields)
{
    GameLevel::Describe(fields);
    fields("basicRotation", basicRotation);
}

void DolphinPage::OnCreate()
{
    cpBasicRotation = basicRotation;
    dolphin = node->Find("dolphin");
    // The template lays each piece out as it is seen at the right turn, with its depth; filed into the sculpture's
    // own frame, and its face turned so that it stands square when the piece has its turn at the right angle.
    const Quat right = FromAngles(rightTurn);
    const Quat square = glm::inverse(FromAngles(pieceSquare));
    for (const Ref<Node>& piece : dolphin->Children()) {
        piece->SetLocalPosition(glm::inverse(right) * piece->LocalPosition());
        for (const Ref<Node>& face : piece->Children())
            face->SetRotation(square * face->Rotation(Space::Local), Space::Local);
    }
    dolphin->SetAngles(cpBasicRotation);
    node->Find("spine_dolphin")->SetActive(false);
}

void DolphinPage::OnStart()
{
    for (const Ref<Node>& piece : dolphin->Children())
        piece->GetOrAdd<DolphinPieceMono>()->page = this;
}

void DolphinPage::Turn()
{
    cpBasicRotation = Folded(cpBasicRotation);
    dolphin->SetAngles(cpBasicRotation);
}

void DolphinPage::OnUpdate()
{
    if (willWin || IsGameLevelPaused())
        return;
    if (Input::WasPressed())
        startPos = Input::Position();
    if (Input::IsHeld()) {
        cpBasicRotation = {basicRotation.x, basicRotation.y + (Input::Position().x - startPos.x) / pixelsPerDegree,
                           basicRotation.z};
        Turn();
        if (InWindow(cpBasicRotation.y)) {
            if (!isVir) {
                isVir = true;
                Vibrate(23, 0, 0.5f, 0.8f);
                engine::Log("vibrate:23");
            }
        } else {
            isVir = false;
        }
    }
    if (Input::WasReleased()) {
        basicRotation = cpBasicRotation;
        if (glm::distance(cpBasicRotation, rightTurn) < settleWithin)
            Start(WinCoroutine(rightTurn));
        else if (glm::distance(cpBasicRotation, rightTurnAgain) < settleWithin)
            Start(WinCoroutine(rightTurnAgain));
    }
}

Routine DolphinPage::WinCoroutine(Vec3 target)
{
    willWin = true;
    Audio().PlayEFF("boliliang");
    const Vec3 origin = cpBasicRotation;
    float timer = 0;
    while (cpBasicRotation != target) {
        timer += Time::Delta() * settleRate;
        const float t = std::clamp(timer, 0.f, 1.f);
        // At the end exactly on the target, which adding the remaining turn need not hit to the last bit.
        cpBasicRotation = t < 1 ? origin + (target - origin) * t : target;
        Turn();
        co_await NextFrame();
    }
    const Ref<Node> spine = node->Find("spine_dolphin");
    spine->SetActive(true);
    const Ref<Skeleton> skeleton = spine->Get<Skeleton>();
    co_await skeleton->Play("animation");
    Win();
}

void DolphinPieceMono::OnUpdate()
{
    const float y = page->cpBasicRotation.y;
    node->SetAngles({y / -90 * 90, std::fmod(y + 270, 360.f), 0});
}

} // namespace game
