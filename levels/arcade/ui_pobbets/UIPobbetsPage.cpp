/*
 * Sends burrowers up from ten holes at random, two draws a round, and wins when each has been
 * struck. indexList holds the holes still in play: RandomOut draws from it, Hit removes from it,
 * and OnUpdate wins once it is empty. One index serves all the per-hole lists and also names the
 * hole's pop routine, which lets Hit stop that routine midway. The burst and the mallet are single
 * nodes, lent to the struck hole and handed back when their animation completes.
 */
#include "levels/arcade/ui_pobbets/UIPobbetsPage.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game {
namespace {

constexpr int holeCount = 10;
constexpr float firstWait = 0.8f;
constexpr float popWait = 2.7f;
/// The burrower's animations run this much faster than real time.
constexpr float popSpeed = 3;
/// In animation seconds: a burrower that has only begun to rise, or has nearly gone, cannot be struck.
constexpr float strikeMargin = 0.3f;
/// Where the burst and the mallet's grip stand from the burrow's middle, in canvas units.
const Vec2 burstAt{0, 200};
const Vec2 gripAt{240, 270};
constexpr float hammerSpeed = 1.8f;
/// The jolt of the garden at a strike: it grows 15 times a second to 1, about 0.07 s.
constexpr float shakeRate = 15;
constexpr float shakeReach = 20;

} // namespace

REGISTER_COMPONENT(UIPobbetsPage);

void UIPobbetsPage::OnCreate()
{
    hitEffect = node->Find("Hit");
    hammer = node->Find("hammer");
    // Hole names count from 1 and the lists from 0, so hole1 is index 0. The lists must be filled
    // in the same order.
    for (int n = 1; n <= holeCount; ++n) {
        const Ref<Node> hole = node->Find("hole" + std::to_string(n));
        holeList.push_back(hole);
        pobbetList.push_back(hole->Get<Skeleton>("pobbet/spine_pobbet"));
        pobbetDeathList.push_back(hole->Get<Skeleton>("pobbet/spine_Death"));
        const Ref<Button> button = hole->Get<Button>("pobbet");
        button->interactable = false;
        pobbetBtnList.push_back(button);
        indexList.push_back(n - 1);
        // The index is captured by value, since n changes with the loop.
        button->onClick.Add(this, [this, index = n - 1] { Hit(index); });
    }
}

void UIPobbetsPage::OnUpdate()
{
    if (IsWin)
        return;
    timer += Time::Delta();
    if (timer > (isFirstGame ? firstWait : popWait)) {
        isFirstGame = false;
        RandomOut();
        timer = 0;
    }
    if (indexList.empty())
        Win();
}

void UIPobbetsPage::RandomOut()
{
    if (indexList.empty())
        return;
    const int count = static_cast<int>(indexList.size());
    const int first = indexList[Random::Int(0, count)];
    // Both draws may give the same hole, as they must when one is left; then a single burrower
    // rises in that round.
    const int second = indexList[Random::Int(0, count)];
    pobbetBtnList[first]->interactable = true;
    pobbetBtnList[second]->interactable = true;
    Start("pop" + std::to_string(first), Pop(first));
    if (second != first)
        After(Random::Float(0.3f, 0.7f), [this, second] { Start("pop" + std::to_string(second), Pop(second)); });
}

// Rises, lingers and sinks, each step waiting for the one before. The looping animation is not
// awaited, as it has no end; the pause after it sets how long the burrower stays up.
Routine UIPobbetsPage::Pop(int index)
{
    const Ref<Skeleton> pobbet = pobbetList[index];
    pobbet->timeScale = popSpeed;
    co_await pobbet->Play("Out");
    pobbet->Play("maochu", true);
    co_await Seconds(Random::Float(0.1f, 0.4f));
    co_await pobbet->Play("in");
    pobbetBtnList[index]->interactable = false;
}

// At triple speed the margin of 0.3 animation seconds lasts 0.1 s of play. A rising burrower can
// be struck from 0.3 on, a sinking one up to 0.3, and one that is fully up at any moment. With no
// animation yet there is nothing to strike.
bool UIPobbetsPage::IsHittable(int index) const
{
    const Ref<TrackEntry> entry = pobbetList[index]->Current();
    if (!entry)
        return false;
    if (entry->Name() == "in")
        return entry->AnimationTime() <= strikeMargin;
    if (entry->Name() == "Out")
        return entry->AnimationTime() >= strikeMargin;
    return true;
}

void UIPobbetsPage::Hit(int index)
{
    if (IsWin || IsGameLevelPaused() || !IsHittable(index) || std::ranges::find(indexList, index) == indexList.end())
        return;
    // The routine is stopped first, or it would go on to play the sinking animation on a burrower
    // already struck.
    Stop("pop" + std::to_string(index));
    const Ref<Skeleton> pobbet = pobbetList[index];
    pobbet->timeScale = 0;
    pobbetBtnList[index]->interactable = false;
    // Out of the list, the hole is drawn no more, and a further click on it is turned away by the
    // check above.
    std::erase(indexList, index);

    const Ref<Node> hole = holeList[index];
    PlayOnce(hitEffect, hole, burstAt, 1);
    PlayOnce(hammer, hole, gripAt, hammerSpeed);

    pobbet->node->SetActive(false);
    const Ref<Skeleton> death = pobbetDeathList[index];
    death->node->SetActive(true);
    death->Play("animation");
    death->Queue("LOOP", true);

    Audio().PlayEFF("dagangkui");
    Vibrate(15, 0, 1, 1);
    Stop("shake");
    // A jolt cut short leaves the page off its place. It is put back before the next one starts,
    // because Shake takes the current position as its rest.
    node->SetAnchoredPosition({0, 0});
    Start("shake", Shake());
}

void UIPobbetsPage::PlayOnce(const Ref<Node>& effect, const Ref<Node>& hole, Vec2 at, float timeScale)
{
    effect->SetParent(hole, Node::Keep::LocalPose);
    // Set after the change of parent, since the offset is measured from the hole.
    effect->SetLocalPosition(at);
    effect->SetActive(true);
    const Ref<Skeleton> skeleton = effect->Get<Skeleton>();
    skeleton->timeScale = timeScale;
    skeleton->Play("animation")->onComplete.Add(this, [this, effect] {
        effect->SetActive(false);
        effect->SetParent(node, Node::Keep::LocalPose);
    });
}

Routine UIPobbetsPage::Shake()
{
    const Vec2 rest = node->AnchoredPosition();
    // At 60 frames a second s grows by about 0.25 a frame, which makes about four jolts, each
    // within 20 units of rest.
    for (float s = 0; s < 1; s += Time::Delta() * shakeRate) {
        node->SetAnchoredPosition(rest + Random::InUnitCircle() * shakeReach);
        co_await NextFrame();
    }
    node->SetAnchoredPosition({0, 0});
}

} // namespace game
