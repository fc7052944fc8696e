/*
 * Counts clicks in tenths of a per cent and shows them on a slider and a label. Clicks raise
 * showvalue and OnUpdate lowers it near the end; both go through SetProgress, which clamps what is
 * shown and wins at the top.
 */
#include "levels/tap/progress_bar/UIProgressPage.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr int full = 1000;
/// From here on a click adds a tenth of a per cent, and the value drains.
constexpr int lastPercent = 990;
// Costs two tenths a second: at five clicks a second the last per cent takes a little over three
// seconds.
constexpr float drainSeconds = 0.5f;

/// Tenths of a per cent in their shortest form: 0, 1, 99, 99.5, 100.
std::string Percent(int tenths)
{
    return tenths % 10 == 0 ? fmt::format("{}%", tenths / 10) : fmt::format("{}.{}%", tenths / 10, tenths % 10);
}

} // namespace

REGISTER_COMPONENT(UIProgressPage);

void UIProgressPage::OnCreate()
{
    sli_progress = node->Find("Slider")->Get<Slider>();
    txt_progress = node->Find("Slider/txt_progress")->Get<Text>();
}

void UIProgressPage::OnPointerClick(const PointerEvent&)
{
    if (IsGameLevelPaused())
        return;
    if (showvalue >= lastPercent)
        showvalue += 1;
    else
        showvalue = std::clamp(showvalue + 10, 0, lastPercent);
    Audio().PlayEFF("dianji");
    Vibrate(18, 0, 1, 1);
    SetProgress(showvalue);
}

void UIProgressPage::SetProgress(int value)
{
    const int v = std::clamp(value, 0, full);
    // Whole per cents only: at 995 the bar stands at 99 while the text says 99.5%.
    sli_progress->SetValue(static_cast<float>(v / 10));
    txt_progress->text = Percent(v);
    if (v == full)
        Win();
}

void UIProgressPage::OnUpdate()
{
    if (showvalue < lastPercent || showvalue > full - 1)
        return;
    time += Time::Delta();
    if (time >= drainSeconds) {
        // From 990 this drops to 989, still shown as 99%; draining then rests until a click brings
        // it back to 990.
        showvalue -= 1;
        time = 0;
        SetProgress(std::clamp(showvalue, lastPercent, full));
    }
}

} // namespace game
