#include <algorithm>
#include <cmath>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A tool's name says which way it opens and its place in the order, as the pips by its pin show.
struct Tool {
    Seen seen;
    int place = 0;
    /// The angle at which it stands open.
    float open = 0;
};

std::vector<Tool> Tools()
{
    std::vector<Tool> tools;
    for (const Seen& seen : page["handle"].Children()) {
        const std::string name = seen.Name();
        const std::string direction = name.substr(0, name.find('-'));
        const float open = direction == "leftup" || direction == "leftdown" ? -90.0f : 90.0f;
        tools.push_back({seen, std::stoi(name.substr(name.find('-') + 1)), open});
    }
    std::ranges::sort(tools, {}, &Tool::place);
    return tools;
}

bool IsOpen(const Tool& tool)
{
    return std::abs(DeltaAngle(tool.seen.Angle(), tool.open)) < 3;
}

/// Where a tool's up axis points, at this angle.
Vec2 Along(float degrees)
{
    const float radians = glm::radians(degrees);
    return {-std::sin(radians), std::cos(radians)};
}

/// Takes the tool this far out from its pin and swings the finger round the pin to the tool's open angle.
Routine Swing(const Tool& tool, float reach)
{
    const Vec2 pin = tool.seen.Position();
    const float from = tool.seen.Angle();
    const float turn = DeltaAngle(from, tool.open);
    co_await finger.Press(pin + reach * Along(from));
    for (int step = 1; step <= 16; ++step)
        co_await finger.MoveTo(pin + reach * Along(from + turn * step / 16), 0.04f);
    co_await Seconds(0.3f);
    co_await finger.Release();
    co_await Seconds(0.3f);
}

} // namespace

PLAYTHROUGH(UISwissknifePage)
{
    co_await Seconds(0.5f);
    std::vector<Tool> tools = Tools();
    if (tools.size() >= 2 && !IsOpen(tools[0]) && !IsOpen(tools[1])) {
        // The tool under the top one is stuck until that one is out: it only rattles.
        const float rest = tools[1].seen.Angle();
        co_await Swing(tools[1], 200);
        co_await Seconds(0.4f);
        ExpectNotWon();
        Expect(std::abs(DeltaAngle(tools[1].seen.Angle(), rest)) < 1, "a tool out of turn to stay folded");
    }
    for (int tries = 0; tries < 8 && !IsWon(); ++tries) {
        tools = Tools();
        const auto next = std::ranges::find_if(tools, [](const Tool& tool) { return !IsOpen(tool); });
        if (next == tools.end())
            break;
        co_await Swing(*next, 300);
    }
    co_await Seconds(0.5f);
}
