#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

class NormalSearchPageTemplate;

/// The base of something that must be cleared before the hidden objects that list it can be found.
class NormalSearchObstacleTemplate : public Controller {
public:
    bool IsOk() const { return isOk; }

protected:
    /// Set once the player has cleared it.
    bool isOk = false;
};

/// The base of a hidden object. Once tapped, it flies to the slot of its own name on the page's board.
class NormalSearchFindableTemplate : public Controller, public ClickHandler {
public:
    std::vector<Ref<NormalSearchObstacleTemplate>> obstacles;
    /// Its scale in the slot.
    float targetScale = 1;

    /// The board calls this when its turn has come.
    void MoveAnim();

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& eventData) final;

protected:
    void OnCreate() override;
    void OnStart() override;
    /// It has just been found.
    virtual void OnClick() = 0;
    /// It has reached its slot, and is about to be attached to it.
    virtual void OnMoveAnimEnd() = 0;

    /// Its slot.
    Ref<Node> targetObj;

private:
    bool CanBeFound() const;
    void FlyToSlot();
    void Arrive();

    bool isOk = false;
    Ref<NormalSearchPageTemplate> page;
};

} // namespace game
