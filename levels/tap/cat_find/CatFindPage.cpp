/*
 * Adds sound and feedback to a level of things to find. Ambient music runs from the page's start
 * to its exit. A click on a thing plays the clip its node name selects, and the end of its move
 * plays a ding, vibrates and scales the tick on its target.
 */
#include "levels/tap/cat_find/CatFindPage.h"

#include <map>

#include "engine/core/Log.h"

namespace game {
namespace {

const std::string music = "zhentanbgm";
constexpr float tickSeconds = 0.1f;
const Vec3 tickScale{0.7f, 0.9f, 1};

struct FindSound {
    std::string clip;
    float volume = 1;
};

/// What a thing sounds like when it is picked up; a cat mews.
FindSound SoundOf(const std::string& name)
{
    // Entries that give only a clip keep the default volume of 1; Item06 alone is louder, at 1.4.
    static const std::map<std::string, FindSound> sounds{
        {"Item02", {"jiupinhuala"}},    {"Item05", {"suliaokala"}},  {"Item07", {"shuitongkong"}},
        {"Item06", {"juzipeng", 1.4f}}, {"Item03", {"shuyeshasha"}}, {"Item10", {"shuyeshasha"}},
    };
    const auto found = sounds.find(name);
    return found != sounds.end() ? found->second : FindSound{"maojiao"};
}

} // namespace

REGISTER_COMPONENT(CatFindPage);
REGISTER_COMPONENT(CatFindViewer);
REGISTER_COMPONENT(CatFindFindable);

void CatFindPage::OnStart()
{
    Audio().PlayAMB(music);
}

void CatFindPage::OnExit()
{
    Audio().StopAMB(music);
}

void CatFindFindable::OnClick()
{
    Log("{}", node->name);
    const FindSound sound = SoundOf(node->name);
    Audio().PlayEFF(sound.clip, 1, sound.volume);
}

void CatFindFindable::OnMoveAnimEnd()
{
    Audio().PlayEFF("ding");
    Vibrate(15, 0, 0.8f, 1);
    // A target without a child called True gets the sound and vibration but no tick.
    if (const Ref<Node> tick = targetObj->Find("True"))
        tick->ScaleTo(tickScale, tickSeconds);
}

} // namespace game
