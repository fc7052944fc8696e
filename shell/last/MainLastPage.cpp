#include "shell/last/MainLastPage.h"

#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "framework/core/Settings.h"
#include "shell/main/UIMainPage.h"
#include "shell/main/UIScrollRect.h"

namespace game {
namespace {

constexpr int poolSize = 20;
constexpr int keySoundCount = 9;
constexpr float typingSpeed = 2;

/// `side` is -1 for the left hand and 1 for the right.
void PointForever(Ref<Node> hand, float side)
{
    Sequence(hand)
        .Append(hand->MoveXTo(side * 850, 0.3f, Space::Anchored))
        .Append(hand->MoveXTo(side * 950, 0.6f, Space::Anchored))
        .OnComplete(hand, [=] { PointForever(hand, side); });
}

} // namespace

REGISTER_COMPONENT(MainLastPage);

void MainLastPage::Describe(Fields& fields)
{
    fields("bubbleSprites", bubbleSprites);
}

void MainLastPage::OnCreate()
{
    page = node->GetAbove<UIMainPage>();
    icon = node->Find("Icon");
}

void MainLastPage::OnEnable()
{
    Start(ClatterKeys());
    Start(BlowBubbles());
}

void MainLastPage::OnStart()
{
    node->Get<Button>("TiktokButton")->onClick.Add(this, [] {
        const LinkSettings& link = GetSettings().shortVideoLink;
        Plugins().URLJump(link.url, link.deepLink, link.packageName, link.deepLink);
    });
    PointForever(node->Find("LeftHand"), -1);
    PointForever(node->Find("RightHand"), 1);
}

void MainLastPage::OnUpdate()
{
    node->Get<Skeleton>("spine_toBeContinue")->timeScale = page->node->Get<Group>()->interactable ? typingSpeed : 0;
}

Routine MainLastPage::ClatterKeys()
{
    for (;;) {
        // Waiting first lets the page count its screens before this one asks whether it is in view.
        co_await Seconds(Random::Float(0.02f, 0.2f));
        if (page->scrollView->pointIndex() + 1 == page->scrollView->PointScrollbar->PointCount())
            Audio().PlayEFF("jianpan" + std::to_string(Random::Int(1, keySoundCount + 1)));
    }
}

Routine MainLastPage::BlowBubbles()
{
    for (;;) {
        co_await Seconds(Random::Float(0.1f, 0.2f));
        for (int count = 0; count < Random::Int(1, 4); ++count) {
            if (const Ref<Image> bubble = TakeBubble())
                Launch(bubble);
            co_await NextFrame();
        }
    }
}

Ref<Image> MainLastPage::TakeBubble()
{
    for (const Ref<Image>& bubble : bubbleImgs)
        if (!bubble->node->IsActive())
            return bubble;
    if (std::ssize(bubbleImgs) == poolSize)
        return {};
    return bubbleImgs.emplace_back(icon->Copy()->Get<Image>());
}

void MainLastPage::Launch(Ref<Image> bubble)
{
    const Ref<Node> body = bubble->node;
    const Vec2 start = icon->AnchoredPosition() + Vec2(Random::Int(-30, 30), 0);
    bubble->sprite = Random::Pick(bubbleSprites);
    bubble->SetNativeSize();
    bubble->color = Color().WithAlpha(0);
    body->SetAnchoredPosition(start);
    body->SetScale(0.1f);
    body->SetActive(true);

    const float seconds = Random::Float(0.8f, 2);
    const Vec2 travel{Random::Int(-700, 700), Random::Int(300, 500)};
    body->ScaleTo(1, seconds);
    body->MoveTo(start + travel, seconds, Space::Anchored);
    bubble->FadeTo(1, 0.2f);
    bubble->FadeTo(0, 0.1f).SetDelay(seconds - 0.1f).OnComplete(body, [body] { body->SetActive(false); });
}

} // namespace game
