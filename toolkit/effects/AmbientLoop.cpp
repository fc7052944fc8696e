/*
 * `isPlaying` is never cleared, so enabling the node again starts no second loop, and destruction
 * stops only a loop that was started.
 */
#include "toolkit/effects/AmbientLoop.h"

namespace game {

REGISTER_COMPONENT(AmbientLoop);

void AmbientLoop::Describe(Fields& fields)
{
    fields("clip", clip);
}

void AmbientLoop::OnEnable()
{
    if (isPlaying || clip.empty())
        return;
    isPlaying = true;
    Audio().PlayAMB(clip);
}

void AmbientLoop::OnDestroy()
{
    if (isPlaying)
        Audio().StopAMB(clip);
}

} // namespace game
