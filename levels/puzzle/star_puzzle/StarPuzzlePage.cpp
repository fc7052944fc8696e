/*
 * Scrolls the lower half of a star under the finger and bursts the star once the picture is let go
 * near its target offset. The pointer handlers of DownMono change the offset; a matching release
 * starts Settle, which glides the picture home and then calls Boom on the star. Boom shakes and
 * squeezes the star, throws its halves apart and destroys it.
 */
#include "levels/puzzle/star_puzzle/StarPuzzlePage.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Body2D.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr char slideSound[] = "huapingyidongchixu";
// Negative, so a drag to the right lowers the offset: 300 pixels change it by -0.1.
constexpr float pixelsPerPicture = -3000;
constexpr float tolerance = 0.01f;
constexpr float restPixels = 5;
constexpr float restSeconds = 0.1f;
constexpr float settleRate = 5;
constexpr float settlePause = 0.3f;

constexpr float burstSeconds = 0.3f;
constexpr float lifeSeconds = 3;
constexpr float flingUp = 150;

} // namespace

REGISTER_COMPONENT(StarPuzzlePage);
REGISTER_COMPONENT(StarPuzzleController);

void StarPuzzleController::Describe(Fields& fields)
{
    fields("targetXPos", targetXPos);
}

void StarPuzzleController::OnCreate()
{
    node->Find("StarDown")->Add<DownMono>();
}

void StarPuzzleController::Boom()
{
    Start(Rumble());
    node->ShakeRotation(burstSeconds, {.strength = Vec3(20), .vibrato = 200, .randomness = 45, .fadeOut = false})
        .SetEase(Ease::OutCirc);
    // The halves part after 0.3 + 0.1 + 0.05 = 0.45 seconds, when the call at the end of the
    // sequence runs.
    const Sequence squeeze(node);
    squeeze.Append(node->ScaleTo(0.98f, burstSeconds).SetEase(Ease::OutCirc))
        .AppendWait(0.1f)
        .Append(node->ScaleTo(0.9f, 0.05f))
        .AppendCall(this, [this] {
            // Both halves share r: at 50 each is pushed 50 sideways, while the upper spins at -50
            // and the lower at 50.
            const float r = static_cast<float>(Random::Int(-80, 80));
            const Ref<Body2D> up = node->Get<Body2D>("StarUp");
            const Ref<Body2D> down = node->Get<Body2D>("StarDown");
            up->AddImpulse({r, flingUp});
            up->angularVelocity = -r;
            down->AddImpulse({r, -flingUp});
            down->angularVelocity = r;
            node->Destroy(lifeSeconds);
            Vibrate(15, 0, 1, 1);
            if (node->name == "Star06")
                node->GetAbove<StarPuzzlePage>()->Win();
        });
}

Routine StarPuzzleController::Rumble()
{
    for (float left = burstSeconds; left > 0; left -= Time::Delta()) {
        Vibrate(Random::Int(5, 15), 0, Random::Float(0.2f, 0.8f), Random::Float(0.2f, 0.8f));
        co_await NextFrame();
    }
}

void StarPuzzleController::DownMono::OnCreate()
{
    controller = node->GetAbove<StarPuzzleController>();
    rawImage = node->Get<RawImage>("Move");
}

void StarPuzzleController::DownMono::OnPointerDown(const PointerEvent& event)
{
    if (isBoom)
        return;
    isDown = true;
    lastPos = event.position;
    settling.Stop();
    isPlaySFX = false;
    startX = event.position.x;
}

void StarPuzzleController::DownMono::OnDrag(const PointerEvent& event)
{
    if (isBoom)
        return;
    if (!isPlaySFX) {
        isPlaySFX = true;
        Audio().CheckEff(slideSound);
    }
    // Each event adds only the movement since the last one, which is why startX moves along.
    float x = Offset() + (event.position.x - startX) / pixelsPerPicture;
    startX = event.position.x;
    // Wraps the offset round the strip: 0.02 dragged 90 pixels right gives -0.01, which becomes
    // 0.99. One step is enough while a single event moves less than a whole 3000 pixels.
    if (x <= 0)
        x += 1;
    else if (x >= 1)
        x -= 1;
    SetOffset(x);
}

void StarPuzzleController::DownMono::OnUpdate()
{
    if (!isDown)
        return;
    // A resting finger silences the slide, which does not start again before the next press.
    if (Distance(Input::Position(), lastPos) < restPixels) {
        timer += Time::Delta();
        if (timer > restSeconds)
            Audio().StopEFF(slideSound);
    } else {
        timer = 0;
    }
    // Updated every frame, so the distance above is the finger's movement in one frame, not since
    // the press.
    lastPos = Input::Position();
}

void StarPuzzleController::DownMono::OnPointerUp(const PointerEvent&)
{
    if (isBoom)
        return;
    isDown = false;
    Audio().StopEFF(slideSound);
    // With a target of 0.25, an offset of 0.258 matches and 0.262 does not.
    if (std::abs(controller->targetXPos - Offset()) < tolerance) {
        // Makes all three pointer handlers return early from now on, so nothing disturbs Settle
        // and the star bursts once.
        isBoom = true;
        Audio().PlayEFF("huapingda");
        Vibrate(15, 0, 1, 1);
        settling = Start(Settle());
    }
}

Routine StarPuzzleController::DownMono::Settle()
{
    const float from = Offset();
    for (float t = 0; t < 1;) {
        // Takes about 1 / 5 = 0.2 seconds; the clamp makes the last step use t = 1, which ends on
        // the target itself.
        t = std::min(1.f, t + Time::Delta() * settleRate);
        SetOffset(Mix(from, controller->targetXPos, t));
        co_await NextFrame();
    }
    co_await Seconds(settlePause);
    controller->Boom();
}

} // namespace game
