/*
 * Deals cards to random places and runs a game of pairs until all of them lie on the stack. The
 * table first flies each card to its place and only then gives it a CardMono, which makes it
 * answer to presses. A pressed card turns itself up and then reports to ClickCard, which holds the
 * current try in activeCard and subCard. Unequal cards turn back after a pause, while equal ones
 * fly to the stack and join clearCardList, whose size decides the win.
 */
#include "levels/arcade/memory_cards/MemoryGamePage.h"

#include "engine/core/Random.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr float cardScale = 0.25f;
constexpr float liftedScale = 0.3f;
constexpr float lift = 0.5f;
constexpr float flightSpeed = 70;
constexpr float clearSpeed = 80;
const Vec3 faceUp{90, 0, 180};
const Vec3 deck{0, 0, -1};
const Vec3 lyingShadow{0.2f, -0.2f, 5};

} // namespace

REGISTER_COMPONENT(MemoryGamePage);
REGISTER_COMPONENT(MemoryCardsController);

// A card

void MemoryCardsController::CardMono::OnCreate()
{
    // Read after the deal, so TurnBack returns each card to the slightly different slant that
    // Flight gave it.
    originalRot = node->Angles();
    parentCtrl = node->GetAbove<MemoryCardsController>();
}

void MemoryCardsController::CardMono::OnStart()
{
    // The copy hangs under the page, not the card, so it neither turns nor disappears with the
    // card by itself. OnLateUpdate and OnDestroy take care of that.
    shadow = parentCtrl->cardShadow->Copy(parentCtrl->page->node);
    shadow->SetPosition(node->Position() + lyingShadow);
    shadow->SetActive(true);
}

void MemoryCardsController::CardMono::OnLateUpdate()
{
    if (shadow)
        shadow->SetRotation(node->Rotation());
}

void MemoryCardsController::CardMono::OnDestroy()
{
    if (shadow)
        shadow->Destroy();
}

void MemoryCardsController::CardMono::ShadowOut()
{
    if (!shadow)
        return;
    shadow->KillTweens();
    shadow->RotateTo(Vec3(180, 0, 0), 0.15f);
    // Away to the lower right, and up by a little more, as the card rises.
    shadow->MoveTo(node->Position() + Vec3(0.5f, -0.5f + 0.3f, 5), 0.15f);
}

void MemoryCardsController::CardMono::ShadowIn()
{
    if (!shadow)
        return;
    shadow->KillTweens();
    shadow->RotateTo(Vec3(0, 0, 0), 0.05f);
    shadow->MoveTo(node->Position() + Vec3(0.2f, -0.7f, 5), 0.05f);
}

void MemoryCardsController::CardMono::OnColliderPress(const PointerEvent&)
{
    const Ref<CardMono> self = this;
    if (parentCtrl->activeCard == self || parentCtrl->subCard == self || isFront || isOK || IsGameLevelPaused())
        return;
    TurnUp();
}

void MemoryCardsController::CardMono::TurnUp()
{
    Audio().PlayEFF("fanpai");
    Vibrate(15, 0, 0.8f, 0.6f);
    // Set before the turn starts, because ClickCard records the card only 0.15 + 0.05 = 0.2
    // seconds later and a second press must be ignored until then.
    isFront = true;
    ShadowOut();
    node->MoveTo(node->Position() + Vec3(0, lift, 0), 0.15f);
    node->ScaleTo(liftedScale, 0.15f);
    node->RotateTo(faceUp, 0.15f).OnComplete(this, [this] {
        node->MoveTo(node->Position() - Vec3(0, lift, 0), 0.05f);
        node->ScaleTo(cardScale, 0.05f).OnComplete(this, [this] { parentCtrl->ClickCard(this); });
        ShadowIn();
    });
}

// A slow turn keeps isFront set until the card has rotated, so it takes no press before that. A
// fast one clears it at once, and the card can be pressed again straight away.
void MemoryCardsController::CardMono::TurnBack(bool isFast)
{
    const float seconds = isFast ? 0.05f : 0.15f;
    ShadowOut();
    node->MoveTo(node->Position() + Vec3(0, lift, 0), seconds);
    node->ScaleTo(isFast ? cardScale : liftedScale, seconds);
    node->RotateTo(originalRot, seconds).OnComplete(this, [this, seconds, isFast] {
        node->MoveTo(node->Position() - Vec3(0, lift, 0), seconds);
        node->ScaleTo(cardScale, seconds);
        ShadowIn();
        if (!isFast)
            isFront = false;
    });
    if (isFast)
        isFront = false;
}

// The table

void MemoryCardsController::OnCreate()
{
    page = node->GetAbove<MemoryGamePage>();
    cardPositions = page->node->Find("cardPositions");
    clearCards = page->node->Find("clearCards");
    cardShadow = page->node->Find("cardShadow");
}

void MemoryCardsController::OnStart()
{
    for (const Ref<Node>& card : node->Children()) {
        card->SetPosition(deck);
        cards.push_back(card);
        card->SetActive(true);
    }
    Start(DealSound());
    Start(Deal());
}

Routine MemoryCardsController::DealSound()
{
    for (int i = 0; i < 15; ++i) {
        Audio().PlayEFF(fmt::format("fapai{}", Random::Int(1, 5)));
        co_await Seconds(0.05f);
    }
}

Routine MemoryCardsController::Deal()
{
    std::vector<Ref<Node>> left = cards;
    const std::vector<Ref<Node>> places = cardPositions->Children();
    for (std::size_t k = 0; !left.empty(); ++k) {
        // Drawing a random card for each place in order does the shuffling. The index stays valid
        // because Random::Int leaves out its upper bound.
        const auto at = left.begin() + Random::Int(0, static_cast<int>(left.size()));
        const Ref<Node> card = *at;
        left.erase(at);
        const Vec3 from = card->Position();
        card->SetPosition(Vec3(from.x, from.y, 0));
        // Not awaited, so the flights overlap, each starting 0.03 seconds after the one before.
        // There must be a place for every card, or at() throws.
        Start(Flight(card, places.at(k)->Position()));
        co_await Seconds(0.03f);
    }
    co_await Seconds(0.5f);
    for (const Ref<Node>& card : node->Children())
        card->Add<CardMono>();
}

Routine MemoryCardsController::Flight(Ref<Node> card, Vec3 place)
{
    const float a = static_cast<float>(Random::Int(0, 360));
    const float b = static_cast<float>(Random::Int(80, 100));
    card->SetAngles({a, 90, 90});
    const float d0 = glm::length(place - card->Position());
    while (card->Position() != place) {
        const Vec3 at = card->Position();
        const Vec3 way = place - at;
        const float step = flightSpeed * Time::Delta();
        // Landing exactly on the place once the rest is no longer than a step is what lets the
        // loop's exact comparison end.
        card->SetPosition(glm::length(way) <= step ? place : at + glm::normalize(way) * step);
        const float d = glm::length(place - card->Position());
        // The angle goes from a to b with the share of the way flown: with a 200 and b 90, halfway
        // gives 145.
        card->SetAngles({a + (b - a) * (1 - (d0 > 0 ? d / d0 : 0)), 90, 90});
        co_await NextFrame();
    }
}

void MemoryCardsController::ClickCard(const Ref<CardMono>& card)
{
    if (!activeCard) {
        activeCard = card;
        return;
    }
    if (!subCard) {
        subCard = card;
        if (card->node->name != activeCard->node->name) {
            // The tween serves only as a delay of half a second. Both fields stay set meanwhile,
            // which is how a third card is recognized; it kills the timer, so this callback cannot
            // run on the next try.
            timer = TweenFloat(this, 0, 1, 0.5f, [](float) {}).OnComplete(this, [this] {
                activeCard->TurnBack(false);
                subCard->TurnBack(false);
                activeCard = nullptr;
                subCard = nullptr;
            });
        } else {
            Start(Clearing(activeCard));
            Start(Clearing(subCard));
            Audio().PlayEFF("ding");
            // Keeps the pair deaf to presses on its way to the stack, while the emptied fields
            // already allow the next try.
            activeCard->isOK = true;
            subCard->isOK = true;
            activeCard = nullptr;
            subCard = nullptr;
        }
        return;
    }
    // A third card while a wrong pair waits: that pair turns back at once, and the new card opens the next try.
    timer.Kill();
    activeCard->TurnBack(true);
    subCard->TurnBack(true);
    activeCard = card;
    subCard = nullptr;
}

Routine MemoryCardsController::Clearing(Ref<CardMono> card)
{
    const Vec3 stack = clearCards->Position();
    const Vec3 target{stack.x, stack.y, -5};
    card->node->ScaleTo(cardScale, 0.15f);
    card->node->RotateTo(faceUp, 0.15f);
    while (card->node->Position() != target) {
        const float step = clearSpeed * Time::Delta();
        for (const Ref<Node>& moving : {card->node, card->shadow}) {
            if (!moving)
                continue;
            const Vec3 way = target - moving->Position();
            moving->SetPosition(glm::length(way) <= step ? target : moving->Position() + glm::normalize(way) * step);
        }
        co_await NextFrame();
    }
    if (card->shadow)
        card->shadow->Destroy();
    card->shadow = nullptr;
    // The cards get the depths 50, 49, 48 and so on in order of arrival, so no two share one.
    card->node->SetPosition(Vec3(stack.x, stack.y, static_cast<float>(order)));
    // Added only on arrival, so the win waits until the last card has landed.
    clearCardList.push_back(card);
    --order;
}

void MemoryCardsController::OnUpdate()
{
    if (!page->IsWin && clearCardList.size() == cards.size())
        page->Win();
}

} // namespace game
