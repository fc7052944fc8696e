/*
 * Closes a running tap by dragging a hand to the right. OnBeginDrag decides whether the drag
 * counts, and OnDrag adds to time, from which the stream, the splash and the ambient volume are
 * scaled down. At the shut mark the hand's skeleton gives way to a plain node and the closing
 * animation leads to Win. OnUpdate separately halts the hand's animation on a timer.
 */
#include "levels/tap/ui_faucet/UIFaucetPage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/audio/IAudioSystem.h"
#include "framework/save/SaveDataClass.h"

namespace game {
namespace {

constexpr float shut = 2;
/// How long the hand keeps turning after the finger has stopped.
constexpr float handCoasts = 0.3f;

} // namespace

REGISTER_COMPONENT(UIFaucetPage);

void UIFaucetPage::OnCreate()
{
    spine_faucet = node->Find("spine_faucet")->Get<Skeleton>();
    spine_hand = node->Find("spine_hand")->Get<Skeleton>();
    shuizhu = node->Find("streamWindow/shuizhu")->Get<Skeleton>();
    shuihua = node->Find("shuihua")->Get<Skeleton>();
    hand = node->Find("hand");
    spine_faucet->Play("daiji", true);
    spine_hand->timeScale = 0;
    // Holds the idle pose still; OnDrag sets the speed back to 1 so that the closing animation can
    // run and complete.
    spine_faucet->timeScale = 0;
    ambVolume = Audio().GetAMBVolume().Value();
}

void UIFaucetPage::OnStart()
{
    Audio().PlayAMB("shuiliuxunhuan");
}

void UIFaucetPage::OnBeginDrag(const PointerEvent& event)
{
    // Cleared first, so a drag that begins off the hand is ignored to its end.
    allowDrag = false;
    if (!spine_hand->node->IsActive() || !spine_hand->Contains(ScreenToLocal(spine_hand->node, event.position)))
        return;
    lastpos = event.position;
    Audio().CheckEff("ninglongtou" + std::to_string(Random::Int(1, 3)));
    allowDrag = true;
}

void UIFaucetPage::OnDrag(const PointerEvent& event)
{
    if (!allowDrag)
        return;
    // Only ground beyond the rightmost point so far turns the tap.
    if (event.position.x <= lastpos.x) {
        spine_hand->timeScale = 0;
        return;
    }
    // Progress depends on the time spent moving right, not on the distance. With a drag event in
    // each frame the tap shuts after about one second; at time 1 the stream is at half its width.
    time += 2 * Time::Delta();
    const float k = 1 - std::clamp(time * 0.5f, 0.0f, 1.0f);
    shuizhu->node->SetScale(Vec3(k, 1, 1));
    shuihua->node->SetScale(k);
    Vibrate(10, 0, 0.8f, 0.4f);
    ambVolume = static_cast<int>(shuizhu->node->Scale().x * SaveData().sfxVolume);
    if (time >= shut) {
        spine_hand->timeScale = 1;
        spine_faucet->timeScale = 1;
        spine_hand->ClearTrack();
        spine_hand->node->SetActive(false);
        hand->SetActive(true);
        // The ambient volume keeps its last value until this animation completes, and then drops
        // to the 0 worked out above.
        spine_faucet->Play("tingshui")->onComplete.Add(this, [this] {
            Audio().GetAMBVolume().SetValue(ambVolume);
            Win();
        });
    } else {
        spine_hand->timeScale = shut - time;
        Audio().GetAMBVolume().SetValue(ambVolume);
    }
    lastpos = event.position;
}

void UIFaucetPage::OnEndDrag(const PointerEvent&)
{
    spine_hand->timeScale = 0;
}

void UIFaucetPage::OnUpdate()
{
    if (Input::WasPressed()) {
        lastMousePos = Input::Position();
        timer = 0;
    }
    if (Input::IsHeld()) {
        // Moving left restarts the count, while resting or moving right lets it grow. Once it
        // passes 0.3 s the hand stops, and the next drag event to the right starts it again.
        if (Input::Position().x < lastMousePos.x)
            timer = 0;
        else
            timer += Time::Delta();
        lastMousePos = Input::Position();
    }
    if (timer > handCoasts) {
        timer = 0;
        spine_hand->timeScale = 0;
    }
}

void UIFaucetPage::OnDestroy()
{
    // The ambient volume is shared with the rest of the game, so it must be put back even when the
    // page goes with the tap half shut.
    Audio().GetAMBVolume().SetValue(SaveData().sfxVolume);
}

} // namespace game
