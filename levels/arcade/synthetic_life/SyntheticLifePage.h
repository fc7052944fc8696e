#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace engine {
class Image;
}

namespace game {

class SyntheticLifePage;

/// One creature in the tank. Two of a stage that touch become one of the next stage, midway between them.
class SyntheticLifeController : public Controller, public ContactHandler2D {
public:
    /// Dropped, or made by a merge: it takes part in merging.
    bool isEnabled = false;
    /// It has touched something other than a side wall.
    bool isFirstCollider = false;
    /// It has merged and is on its way out.
    bool isGenerated = false;
    /// Its partner has signalled the merge, from `senderPos`.
    bool canSynthetic = false;
    Vec2 senderPos;

    /// The page's template of the next stage, none after the last; reports the stage step reached.
    Ref<Node> GetNextLife();
    /// The first six letters of the name: "Life01" to "Life10".
    std::string Stage() const { return node->name.substr(0, 6); }

private:
    void OnCreate() override;
    void OnCollisionBegin(const Contact2D& contact) override;
    void OnTriggerStay(const Contact2D& contact) override;

    void Squash();
    /// Makes the creature of the next stage between this one and its partner.
    void Synthesize();

    Ref<SyntheticLifePage> page;
    Ref<Node> life;
};

/// A merge game in a walled tank: the player slides the hanging creature sideways and lets it drop; the first creature
/// of the tenth stage wins. One that has landed and still lies across the dead line empties the tank.
class SyntheticLifePage : public UILevel, public PressHandler, public DragHandler {
public:
    static constexpr int stages = 10;
    static constexpr float dropPause = 0.27f;

    Ref<Node> GenerateLife(Ref<Node> lifeTemplate);
    Ref<Node> Template(int stage) const;
    void RefreshCount(int index);
    void Defeat();
    bool IsDefeat() const { return isDefeat; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void Hang();
    void FollowPointer(const PointerEvent& event);
    void ClampPosition();
    void Drop();
    Routine ClearRoutine();

    Ref<Node> virtualLineRt;
    Ref<Image> fill;
    Ref<Node> iconHead, iconTrue;
    Ref<Image> deadLine;
    float minX = 0;
    float maxX = 0;
    float timer = 0;
    bool isDown = false;
    Ref<Node> currentLifeRt;
    bool isDefeat = false;
    int currentIndex = 0;
};

} // namespace game
