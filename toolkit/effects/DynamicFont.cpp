#include "toolkit/effects/DynamicFont.h"

#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr float secondsBetweenWaves = 2;

} // namespace

REGISTER_COMPONENT(DynamicFont);

void DynamicFont::Describe(Fields& fields)
{
    fields("charAnimTime", charAnimTime);
    fields("stringAnimSpeed", stringAnimSpeed);
    fields("floatRange", floatRange);
}

Routine DynamicFont::Wave()
{
    for (int character = 0; character < text->CharacterCount(); ++character)
        if (text->IsVisible(character)) {
            Start(Hop(character));
            co_await Seconds(stringAnimSpeed);
        }
    co_await Seconds(secondsBetweenWaves);
    Start(waveName, Wave());
}

Routine DynamicFont::Hop(int character)
{
    // The hop is timed in physics steps a frame, so that it has the same number of frames at any frame rate.
    for (const float direction : {1.f, -1.f})
        for (float timer = 0; timer < charAnimTime; timer += Time::stepSeconds) {
            Lift(character, direction * floatRange);
            co_await NextFrame();
        }
}

void DynamicFont::Lift(int character, float amount)
{
    if (character >= text->CharacterCount())
        return;
    for (Vec2& corner : text->CornerShifts(character))
        corner.y += amount;
}

} // namespace game
