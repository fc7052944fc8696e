#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr float tune = 745;

bool IsLit()
{
    return page["panel/light"].PictureName() == "lamp-bright";
}

/// The arm's angle, from -180 to 180.
float ArmAngle()
{
    return DeltaAngle(0, page["pivot"].Angle());
}

/// Takes the arm by its head and swings it to the angle: the finger first moves straight down a little, so that the
/// swing is measured from where it stands, then sideways by as much as the swing needs.
Routine SwingArmTo(float angle)
{
    const Seen head = page["pivot/head"];
    co_await finger.Press(head.Position());
    co_await finger.MoveBy({0, -30}, 0.15f);
    co_await finger.MoveBy({(angle - ArmAngle()) * 100 / 8, 0}, 0.6f);
    co_await Seconds(0.2f);
    co_await finger.Release();
}

} // namespace

PLAYTHROUGH(PhonographPage)
{
    const Seen knob = page["panel/slider/knob"];
    const Seen record = page["shadow/record"];
    // A record that turns has been tuned already.
    const float was = record.Angle();
    co_await Seconds(0.3f);
    const bool isTuned = std::abs(DeltaAngle(was, record.Angle())) > 1;
    if (!isTuned) {
        // Until the knob is tuned, the arm does not budge.
        const float before = ArmAngle();
        co_await SwingArmTo(10);
        Expect(std::abs(ArmAngle() - before) < 0.5f, "the arm to stay put before the tuning");
        ExpectNotWon();
        // The knob slid into the lamp's zone, and held there until it locks.
        co_await finger.Press(knob.Position());
        for (int look = 0; look < 6 && !IsLit(); ++look) {
            co_await finger.MoveBy({tune - knob.Position().x, 0}, 0.6f);
            co_await Seconds(0.1f);
        }
        co_await Seconds(0.8f);
        co_await finger.Release();
    }
    co_await Seconds(0.3f);
    Expect(std::abs(DeltaAngle(was, record.Angle())) > 1, "the record to turn once tuned");
    // Swung a little too far, the needle only crackles; at the right angle it plays, and is left there.
    if (IsUntouched()) {
        co_await SwingArmTo(20);
        co_await Seconds(1);
        ExpectNotWon();
    }
    co_await SwingArmTo(10);
    for (float waited = 0; !IsWon() && waited < 5; waited += Time::Delta())
        co_await NextFrame();
}
