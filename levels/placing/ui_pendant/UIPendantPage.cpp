#include "levels/placing/ui_pendant/UIPendantPage.h"

#include <fmt/format.h>

#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// Farthest from its hook, in world units.
constexpr float hookReach = 10;
/// Nearer than this to a resting point, in world units, a pendant let go snaps to it.
constexpr float snapReach = 0.8f;
/// How far past the resting point the snap swings, for each world unit that it had to come.
constexpr float overshoot = 0.8f;
/// How far the top of a pendant stays below its hook, in canvas units.
constexpr float belowHook = 50;
/// Anchored height that the pendant moves between two sounds of its string.
constexpr float soundStep = 100;
const std::vector<std::string> stringClips{"chuanlianda", "chuanlianda2"};
const std::vector<std::string> chimeClips{"fengling", "fengling2"};

} // namespace

REGISTER_COMPONENT(UIPendantPage);
REGISTER_COMPONENT(PendantController);

void UIPendantPage::OnCreate()
{
    root = node->Find("root");
}

void UIPendantPage::CheckWin()
{
    if (IsWin)
        return;
    float highest = -std::numeric_limits<float>::infinity(), lowest = std::numeric_limits<float>::infinity();
    const std::vector<Ref<Node>> hooks = root->Children();
    for (size_t i = 0; i < hooks.size(); ++i) {
        const Ref<Node> pendant = hooks[i]->Find(fmt::format("item{}", i + 1));
        if (!pendant)
            return;
        const float top = hooks[i]->AnchoredPosition().y + pendant->AnchoredPosition().y +
                          pendant->Size().y * (1 - pendant->Pivot().y);
        highest = std::max(highest, top);
        lowest = std::min(lowest, top);
    }
    if (highest - lowest <= levelTolerance)
        Win();
}

void PendantController::OnCreate()
{
    page = node->GetAbove<UIPendantPage>();
    hook = node->Parent();
    lr = node->Find("string")->Get<Line>();
}

void PendantController::OnUpdate()
{
    lr->points = {hook->Position(), node->Position()};
}

void PendantController::OnColliderPress(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    Vibrate(15, 0, 0.8f, 0.8f);
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    isDown = true;
    dragPending = true;
    node->KillTweens();
    isIn = false;
}

void PendantController::BeginDrag()
{
    dragPending = false;
    Audio().CheckRandomEFF(stringClips);
    lastHeight = node->AnchoredPosition().y;
    isIn = false;
}

void PendantController::OnColliderDrag(const PointerEvent& event)
{
    if (!isDown || page->IsWin || IsGameLevelPaused())
        return;
    if (dragPending)
        BeginDrag();
    const Vec3 p0 = node->Position(Space::Anchored);
    Vec2 wanted = Reach::Nearest(node, event.WorldPosition() + posDelta);
    // It hangs below its hook: pushed up, the string would only go slack.
    const float above = node->Size().y * (1 - node->Pivot().y) * node->WorldScale().y;
    wanted.y = std::min(wanted.y, hook->Position().y - above - belowHook * node->WorldScale().y);
    node->SetPosition(wanted);
    if (std::abs(node->AnchoredPosition().y - lastHeight) > soundStep) {
        lastHeight = node->AnchoredPosition().y;
        Audio().CheckRandomEFF(stringClips);
    }
    // The string is only so long.
    if (Distance(Vec2(node->Position()), Vec2(hook->Position())) > hookReach)
        node->SetPosition(p0, Space::Anchored);
}

void PendantController::OnColliderRelease(const PointerEvent&)
{
    if (!isDown || page->IsWin || IsGameLevelPaused())
        return;
    isDown = false;
    Vibrate(15, 0, 0.8f, 0.4f);
}

void PendantController::OnTriggerBegin(const Contact2D& other)
{
    // Two pendants brushing past each other chime.
    if (other.node->Get<PendantController>())
        Audio().CheckRandomEFF(chimeClips);
}

void PendantController::OnTriggerStay(const Contact2D& other)
{
    if (other.node->name != node->name || isDown || isIn)
        return;
    const Vec2 rest = other.node->Position();
    if (Distance(rest, Vec2(node->Position())) < snapReach)
        Snap(rest);
}

void PendantController::Snap(Vec2 rest)
{
    isIn = true;
    const Vec2 at = node->Position();
    const float z = node->Position().z;
    // A short swing past the resting point along the way it came, and back.
    const Vec2 past = rest + (rest - at) * (overshoot * Distance(rest, at));
    node->MoveTo(Vec3(past, z), 0.1f).OnComplete(this, [this, rest, z] {
        node->MoveTo(Vec3(rest, z), 0.2f).OnComplete(this, [this] {
            if (!page->IsWin)
                page->CheckWin();
        });
    });
}

} // namespace game
