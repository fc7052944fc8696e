/*
 * Turns the player's saved state into key=value lines and back. One shared list of keys and fields
 * drives both directions, so a field's type needs both a Write and a Read overload. Reading starts
 * from a default record, overwrites fields with the values it finds, and then puts a few
 * out-of-range numbers back to their defaults.
 */
#include "framework/save/SaveDataClass.h"

#include "framework/core/Strings.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace VaskFramework {
namespace {

/// Calls `visit(key, field)` for each line of the file, in the file's order.
void ForEachLine(auto& data, auto visit)
{
    // A new saved field needs a line here. Renaming a key makes files written earlier lose that
    // value, because the reader finds fields by these exact strings.
    visit("isReadNotice", data.isReadNotice);
    visit("isReadPhoto", data.isReadPhoto);
    visit("isNeedReadPhoto", data.isNeedReadPhoto);
    visit("BGMIndex", data.BGMIndex);
    visit("fullTime", data.fullTime);
    visit("sfxVolume", data.sfxVolume);
    visit("bgmVolume", data.bgmVolume);
    visit("AudioEnable", data.AudioEnable);
    visit("VibrateEnabled", data.VibrateEnabled);
    visit("unlockLevelUpperLimit", data.unlockLevelUpperLimit);
    visit("isSendReview", data.isSendReview);
    visit("isSendTiktok", data.isSendTiktok);
    visit("isShowedReviewNotice", data.isShowedReviewNotice);
    visit("isShowedTwitterNotice", data.isShowedTwitterNotice);
    visit("isSendLastReview", data.isSendLastReview);
    visit("jumpLevelAdsNum", data.jumpLevelAdsNum);
    visit("levelTipsAdsNum", data.levelTipsAdsNum);
    visit("pageLockAdsNum", data.pageLockAdsNum);
    visit("jumpLevelAdsErrorNum", data.jumpLevelAdsErrorNum);
    visit("levelTipsAdsErrorNum", data.levelTipsAdsErrorNum);
    visit("pageLockAdsErrorNum", data.pageLockAdsErrorNum);
    visit("passLevelNum", data.passLevelNum);
    visit("pageLock", data.pageLock);
}

std::string Write(bool value)
{
    return FlagText(value);
}
std::string Write(int value)
{
    return std::to_string(value);
}
std::string Write(double value)
{
    // Seven significant digits: 1234567.8 is written as 1234568, and 12345678 as 1.234568E+07.
    return fmt::format("{:.7G}", value);
}
std::string Write(const std::vector<int>& values)
{
    return fmt::format("{}", fmt::join(values, ","));
}

void Read(std::string text, bool& field)
{
    // The lambda takes an unsigned char because tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    field = text == "true";
}

void Read(const std::string& text, int& field)
{
    field = ParseNumber<int>(text).value_or(field);
}

void Read(std::string text, double& field)
{
    // Accepts a decimal comma, so "12,5" reads as 12.5.
    std::ranges::replace(text, ',', '.');
    // An infinity or NaN must not get in: adding seconds to it would never make it finite again.
    if (const auto value = ParseNumber<double>(text); value && std::isfinite(*value))
        field = *value;
}

void Read(const std::string& text, std::vector<int>& field)
{
    std::vector<int> values;
    for (const std::string& piece : Split(text, ',')) {
        const auto value = ParseNumber<int>(piece);
        // One bad piece discards the whole list, so the field is never half replaced.
        if (!value)
            return;
        values.push_back(*value);
    }
    // The field still holds its default here. A list shorter than that is refused, and an equal or
    // longer one replaces it whole, so the default's length is a minimum.
    if (values.size() >= field.size())
        field = values;
}

} // namespace

std::string ToSaveText(const SaveDataClass& data)
{
    std::string text;
    ForEachLine(data, [&](const char* key, const auto& field) { text += fmt::format("{}={}\n", key, Write(field)); });
    // Drops the newline after the last line. The text cannot be empty here, since the list of
    // fields is fixed.
    text.pop_back();
    return text;
}

SaveDataClass FromSaveText(std::string_view text)
{
    const auto values = ParseKeyValueLines(text);
    SaveDataClass data;
    ForEachLine(data, [&](const char* key, auto& field) {
        if (const auto value = values.find(key); value != values.end())
            Read(value->second, field);
    });

    const SaveDataClass defaults;
    // With five music sets, 0 and 6 both go back to 1.
    if (data.BGMIndex < 1 || data.BGMIndex > musicSetCount)
        data.BGMIndex = defaults.BGMIndex;
    if (data.passLevelNum < 0)
        data.passLevelNum = defaults.passLevelNum;
    if (data.unlockLevelUpperLimit < 1)
        data.unlockLevelUpperLimit = defaults.unlockLevelUpperLimit;
    return data;
}

} // namespace VaskFramework
