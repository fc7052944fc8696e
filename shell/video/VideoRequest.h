#pragma once

#include "framework/Framework.h"

namespace game {

/// What a rewarded video pays for.
enum class VideoKind { SkipLevel, Hint, PageLock };

/// Pauses the level, silences the game and waits for a video behind the loading mask.
/// The request belongs to the ad service, so sound and level come back even if whoever asked is gone by then.
/// `onReward` runs once at most. `onEnd` follows a skip, a close, an error or a time-out, and may run twice.
void RequestVideo(VideoKind kind, Callback<> onReward, Callback<> onEnd = {});

} // namespace game
