/*
 * Lets found objects into the board in the order in which they were queued. When no flight is on
 * and the level is not paused, an update takes the front of the queue and calls its MoveAnim,
 * which comes back to MoveToPos for the scroll. The object clears `isExcuting` when it lands, and
 * that frees the next update to go on.
 */
#include "toolkit/search/NormalSearchViewerTemplate.h"

#include "toolkit/search/NormalSearchFindableTemplate.h"

namespace game {
namespace {

constexpr float scrollSeconds = 0.3f;

} // namespace

REGISTER_COMPONENT(NormalSearchViewerTemplate);

void NormalSearchViewerTemplate::OnCreate()
{
    scrollRect = node->Get<ScrollView>();
    maxCount = node->Find("Viewport/Content")->ChildCount();
}

Ref<Node> NormalSearchViewerTemplate::GetTargetTransform(const std::string& targetName) const
{
    return node->Find("Viewport/Content/" + targetName);
}

void NormalSearchViewerTemplate::AddToQueue(Ref<NormalSearchFindableTemplate> findable)
{
    addQueue.push_back(findable);
}

void NormalSearchViewerTemplate::MoveToPos(float value, Callback<> action)
{
    scrollRect->KillTweens();
    scrollRect->ScrollXTo(Clamp01(value), scrollSeconds).OnComplete(this, action);
}

void NormalSearchViewerTemplate::OnUpdate()
{
    const bool isFree = !IsGameLevelPaused() && !isExcuting;
    // The player can scroll only while nothing flies or waits, or a drag could move the slot
    // during a flight.
    scrollRect->SetEnabled(isFree && addQueue.empty());
    if (!isFree || addQueue.empty())
        return;
    isExcuting = true;
    const Ref<NormalSearchFindableTemplate> next = addQueue.front();
    addQueue.erase(addQueue.begin());
    next->MoveAnim();
}

} // namespace game
