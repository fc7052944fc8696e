#include "levels/physics/paper_cup/UIPaperCupPage.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"

namespace game {
namespace {

constexpr float uprightSeconds = 0.2f;
/// A cup leaning further than this, in degrees, has no part in the pyramid.
constexpr float mostTilt = 5;
/// The ray that looks for something just below the cup, in world units.
constexpr float probeDrop = 2.5f;
constexpr float probeLength = 1.5f;
/// How long the pyramid must hold, in seconds.
constexpr float holdSeconds = 0.5f;
/// Once every other cup has left it, the last cup on the crate falls by itself.
constexpr int othersInPile = 5;
/// A cup at rest, slower than these in world units and degrees a second, looks at what it touches again: one that
/// landed leaning and then came upright without touching anything new takes its part then.
constexpr float restSpeed = 0.05f;
constexpr float restSpin = 2;

bool IsCup(const Ref<Node>& other)
{
    return other->name.find("cup") != std::string::npos;
}

float Signed(float angle)
{
    angle = std::fmod(angle, 360.f);
    return angle > 180 ? angle - 360 : angle < -180 ? angle + 360 : angle;
}

} // namespace

REGISTER_COMPONENT(UIPaperCupPage);
REGISTER_COMPONENT(Paper_CupController);

void UIPaperCupPage::OnCreate()
{
    table = node->Find("boundary/table");
}

void UIPaperCupPage::CheckWin()
{
    willWin = false;
    int tableCups = 0, topCups = 0;
    for (const Ref<Node>& child : table->Children()) {
        const auto cup = child->Get<Paper_CupController>();
        if (!cup)
            continue;
        if (cup->isTable)
            ++tableCups;
        else if (cup->isUp)
            ++topCups;
        else if (!cup->isCenter)
            return;
    }
    willWin = tableCups == 3 && topCups == 1;
}

void UIPaperCupPage::OnUpdate()
{
    if (!willWin) {
        time = 0;
        return;
    }
    time += Time::Delta();
    CheckWin();
    if (time > holdSeconds)
        Win();
}

void Paper_CupController::Describe(Fields& fields)
{
    SuperDragComponent::Describe(fields);
    fields("page", page);
}

void Paper_CupController::OnCreate()
{
    if (!page)
        page = node->GetAbove<UIPaperCupPage>();
    tableRect = page->node->Find("boundary/table");
    boxCollider2D = node->Get<Collider2D>();
    uidepth = UIDepth::Of(node);
}

void Paper_CupController::OnBeginDrag(const PointerEvent& event)
{
    SuperDragComponent::OnBeginDrag(event);
    boxCollider2D->isTrigger = false;
    uidepth->SetOrder(SortingLayer::GameUI, ++curOrder);
    // Upright by the shortest way, however many turns it has made.
    rig2D->RotateTo(std::round(rig2D->Rotation() / 360) * 360, uprightSeconds);
    Audio().PlayEFF("nazhibei");
}

void Paper_CupController::OnDrag(const PointerEvent& event)
{
    SuperDragComponent::OnDrag(event);
    rig2D->Halt();
}

void Paper_CupController::Loosen()
{
    PointerEvent event;
    event.position = event.pressPosition = Input::Position();
    OnBeginDrag(event);
    OnEndDrag(event);
}

void Paper_CupController::OnUpdate()
{
    const Vec2 from = Vec2(node->Position()) - Vec2(0, probeDrop);
    const auto hit = Physics2D::CastRay(from, {0, -1}, probeLength);
    if (!hit)
        isEnter = false;
    else if (hit->node->name != node->name)
        isEnter = true;
    if (!IsDrag && !boxCollider2D->isTrigger && glm::length(rig2D->velocity) < restSpeed &&
        std::abs(rig2D->angularVelocity) < restSpin)
        CheckIsOk();
}

void Paper_CupController::OnTriggerEnd(const Contact2D& contact)
{
    if (!IsCup(contact.node))
        return;
    if (std::ranges::find(colliders, contact.node) == colliders.end())
        colliders.push_back(contact.node);
    if (!IsDrag && static_cast<int>(colliders.size()) == othersInPile)
        Loosen();
}

void Paper_CupController::OnCollisionBegin(const Contact2D& contact)
{
    const bool isTableItself = contact.node->name == "table";
    if (!IsCup(contact.node) && !isTableItself)
        return;
    colliderList.push_back(contact.node);
    CheckIsOk();
    if (isEnter)
        Audio().CheckEff("zhibeipengzhuang");
    if (isTableItself)
        Vibrate(18, 0, 1, 0.5f);
}

void Paper_CupController::OnCollisionEnd(const Contact2D& contact)
{
    if (!IsCup(contact.node) && contact.node->name != "table")
        return;
    if (const auto found = std::ranges::find(colliderList, contact.node); found != colliderList.end())
        colliderList.erase(found);
    CheckIsOk();
}

void Paper_CupController::CheckIsOk()
{
    isUp = isCenter = isTable = false;
    if (std::abs(Signed(node->Angle())) > mostTilt)
        return;
    std::vector<Ref<Paper_CupController>> cups;
    for (const Ref<Node>& other : colliderList)
        if (IsCup(other))
            if (const auto cup = other->Get<Paper_CupController>())
                cups.push_back(cup);
    if (std::ranges::find(colliderList, tableRect) != colliderList.end()) {
        isTable = !cups.empty();
    } else if (cups.size() == 2) {
        if (std::ranges::any_of(cups, [](const auto& cup) { return cup->isTable; }))
            return;
        isUp = true;
    } else if (cups.size() > 2) {
        isCenter = true;
    }
    if (isUp || isCenter || isTable)
        page->CheckWin();
}

} // namespace game
