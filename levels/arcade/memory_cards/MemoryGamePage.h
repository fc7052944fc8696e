#pragma once

#include "engine/input/Handlers.h"
#include "engine/tween/Tween.h"
#include "framework/Framework.h"

namespace game {

/// A game of pairs on a table; its cards are run by the `MemoryCardsController` that holds them.
class MemoryGamePage : public GameLevel {};

/// Deals the cards face down from a deck in the middle, turns them up two at a time, sends pairs to the stack and
/// turns the rest back.
class MemoryCardsController : public Controller {
public:
    /// One card once it has been dealt: it turns up when pressed, and carries its own shadow.
    class CardMono : public Controller, public ColliderPointerHandler {
    public:
        void ShadowOut();
        void ShadowIn();
        /// Turns it face down, slowly or, when a third card has been turned meanwhile, fast.
        void TurnBack(bool isFast);

        Vec3 originalRot;
        bool isOK = false;
        Ref<MemoryCardsController> parentCtrl;
        Ref<Node> shadow;
        bool isFront = false;

    private:
        void OnCreate() override;
        void OnStart() override;
        void OnLateUpdate() override;
        void OnDestroy() override;
        void OnColliderPress(const PointerEvent& event) override;
        void TurnUp();
    };

    void ClickCard(const Ref<CardMono>& card);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine DealSound();
    Routine Deal();
    Routine Flight(Ref<Node> card, Vec3 place);
    Routine Clearing(Ref<CardMono> card);

    Ref<MemoryGamePage> page;
    std::vector<Ref<Node>> cards;
    std::vector<Ref<CardMono>> clearCardList;
    Ref<Node> cardPositions;
    Ref<Node> clearCards;
    Ref<Node> cardShadow;
    Ref<CardMono> activeCard;
    Ref<CardMono> subCard;
    Tween timer;
    int order = 50;
};

} // namespace game
