#include "levels/placing/finger_people/FingerPeoplePage.h"

#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

const std::string maskName = "EyeMask";
const std::string hatMark = "Hat";
/// Largest distance, in world units, between a piece and a place that takes it.
constexpr float reach = 0.8f;
constexpr float looseGravity = 3;
constexpr float uprightSeconds = 0.3f;
/// A hat is lifted this far over its place and then pulled down onto it.
constexpr float hatLift = 50;

bool IsHat(const std::string& name)
{
    return name.find(hatMark) != std::string::npos;
}

} // namespace

REGISTER_COMPONENT(FingerPeoplePage);
REGISTER_COMPONENT(FingerPeopleController);

void FingerPeoplePage::OnCreate()
{
    for (const Ref<Node>& child : node->Children())
        if (const Ref<FingerPeopleController> controller = child->Get<FingerPeopleController>())
            controllers.push_back(controller);
}

void FingerPeoplePage::CheckWin()
{
    if (IsWin)
        return;
    for (const Ref<FingerPeopleController>& controller : controllers)
        if (!controller || !controller->isOk)
            return;
    Win();
}

void FingerPeopleController::OnCreate()
{
    page = node->GetAbove<FingerPeoplePage>();
    rb = node->Get<Body2D>();
    coll = node->Get<Collider2D>();
}

bool FingerPeopleController::Takes(const Ref<Node>& place) const
{
    if (node->name == maskName && place->name == maskName)
        return true;
    return IsHat(node->name) && IsHat(place->name) && place->ChildCount() == 0 && !place->Get<FingerPeopleController>();
}

void FingerPeopleController::OnColliderPress(const PointerEvent& event)
{
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    node->KillTweens();
    node->SetParent(page->node);
    rb->KillTweens();
    rb->type = BodyType::Dynamic;
    // A piece that a fall has turned stands almost upright at once.
    rb->SetRotation(rb->Rotation() / 360);
    rb->gravityScale = 0;
    rb->Halt();
    rb->RotateTo(0, uprightSeconds).OnComplete(this, [this] {
        rb->SetRotation(0);
        rb->freezeRotation = true;
    });
    coll->isTrigger = false;
    Audio().PlayEFF("caodishasha");
}

void FingerPeopleController::OnColliderDrag(const PointerEvent& event)
{
    rb->MovePosition(Reach::Nearest(node, event.WorldPosition() + posDelta));
}

void FingerPeopleController::OnColliderRelease(const PointerEvent&)
{
    rb->KillTweens();
    isOk = false;
    if (isEnterArea && targetRt && Takes(targetRt)) {
        PutOn(targetRt);
        return;
    }
    rb->gravityScale = looseGravity;
    rb->Unfreeze();
}

void FingerPeopleController::PutOn(const Ref<Node>& place)
{
    rb->type = BodyType::Static;
    coll->isTrigger = true;
    node->SetParent(place);
    node->RotateTo(Vec3(0), uprightSeconds, Space::Local);
    if (node->name == maskName) {
        node->MoveTo(Vec2(0), 0.3f, Space::Anchored);
    } else {
        // Its lower edge comes to rest on the place's lower edge.
        const float d = (node->Size().y - place->Size().y) / 2;
        node->MoveTo(Vec2(0, d + hatLift), 0.2f, Space::Anchored).OnComplete(this, [this, d] {
            Audio().PlayEFF("daimao");
            Vibrate(15, 0, 0.8f, 0.8f);
            node->MoveTo(Vec2(0, d), 0.3f, Space::Anchored);
        });
    }
    isOk = place->name == node->name;
    page->CheckWin();
}

void FingerPeopleController::OnTriggerStay(const Contact2D& other)
{
    if (!Takes(other.node))
        return;
    if (Distance(Vec2(node->Position()), Vec2(other.node->Position())) >= reach) {
        isEnterArea = false;
        targetRt = nullptr;
    } else if (!isEnterArea) {
        isEnterArea = true;
        targetRt = other.node;
    }
}

void FingerPeopleController::OnTriggerEnd(const Contact2D& other)
{
    // A quick pull may leave the place between two steps, without a step that finds it far: the place is let go
    // however the contact ends.
    if (other.node == targetRt) {
        isEnterArea = false;
        targetRt = nullptr;
    }
}

void FingerPeopleController::OnCollisionBegin(const Contact2D&)
{
    const float volume = std::clamp(2 * Length(rb->velocity), 0.f, 1.f);
    if (volume > Random::Float(0, 1))
        Audio().CheckEff("douzipeng", 1, volume);
}

} // namespace game
