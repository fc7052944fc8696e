#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VaskFramework {

struct check;

inline constexpr int musicSetCount = 5;

/// Everything about the player that outlives a launch.
struct SaveDataClass {
    bool isReadNotice = true;
    bool isReadPhoto = true;
    bool isNeedReadPhoto = true;
    int BGMIndex = 1; ///< The chosen music set, from 1.
    /// For each screen of levels, the videos still owed to open its lock.
    std::vector<int> pageLock{0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    /// Seconds of running time. A float would stop growing, a frame at a time, after three days.
    double fullTime = 0;
    int sfxVolume = 100;
    int bgmVolume = 100;
    bool AudioEnable = true;
    bool VibrateEnabled = true;
    int passLevelNum = 0;
    int unlockLevelUpperLimit = 20; ///< The ordinal of the last unlocked level.
    std::vector<check*> levelCheck; ///< The level table's records, in order; not written to the file.
    bool isSendReview = false;
    bool isSendTiktok = false;
    bool isShowedReviewNotice = false;
    bool isShowedTwitterNotice = false;
    bool isSendLastReview = false;
    int jumpLevelAdsNum = 0;
    int levelTipsAdsNum = 0;
    int pageLockAdsNum = 0;
    int jumpLevelAdsErrorNum = 0;
    int levelTipsAdsErrorNum = 0;
    int pageLockAdsErrorNum = 0;
};

/// The save file's plain text.
std::string ToSaveText(const SaveDataClass& data);
/// A value that is missing, does not parse or is out of range keeps its default.
SaveDataClass FromSaveText(std::string_view text);

} // namespace VaskFramework
