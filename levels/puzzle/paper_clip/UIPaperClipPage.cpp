#include "levels/puzzle/paper_clip/UIPaperClipPage.h"

#include <regex>

#include "engine/render/Camera.h"

namespace game {
namespace {

/// Where the number stands in the names of clips and slots: "clip3", "clip3_".
constexpr std::size_t digitAt = 4;
/// Clips N and 8 - N make the pattern that runs backwards.
constexpr int mirroredSum = 8;
/// How long a clip rests against a slot before it clips itself on.
constexpr float restSeconds = 0.5f;

std::optional<int> NumberIn(const std::string& name)
{
    if (name.size() <= digitAt || !std::isdigit(static_cast<unsigned char>(name[digitAt])))
        return std::nullopt;
    return name[digitAt] - '0';
}

bool IsSlot(const Ref<Node>& other)
{
    static const std::regex slotName("clip[0-9]_");
    return std::regex_match(other->name, slotName);
}

} // namespace

REGISTER_COMPONENT(UIPaperClipPage);
REGISTER_COMPONENT(Paper_ClipController);

void UIPaperClipPage::CheckWin()
{
    if (IsWin || ctrls.empty())
        return;
    const std::string& firstSlot = ctrls.front()->node->Parent()->name;
    const bool isMirrored = firstSlot == "clip7_";
    if (!isMirrored && firstSlot != "clip1_")
        return;
    for (const auto& clip : ctrls) {
        const Ref<Node> slot = clip->node->Parent();
        if (slot == chipNode)
            return;
        const std::optional<int> a = NumberIn(slot->name), b = NumberIn(clip->node->name);
        if (!a || !b || (isMirrored ? *a + *b != mirroredSum : *a != *b))
            return;
    }
    Win();
}

void Paper_ClipController::Describe(Fields& fields)
{
    PuzzleChipComponent::Describe(fields);
    fields("clip1_", clip1_);
}

void Paper_ClipController::OnStart()
{
    PuzzleChipComponent::OnStart();
    if (!clip1_)
        clip1_ = page->node->Find("paperNode/paper/clip1_");
    BeginDragSound = "yaqianda";
    OkDragSound = "ding";
    TriggerSound = "qubiezheng";
}

void Paper_ClipController::OnBeginDrag(const PointerEvent& event)
{
    isHeld = true;
    PuzzleChipComponent::OnBeginDrag(event);
}

void Paper_ClipController::OnEndDrag(const PointerEvent& event)
{
    isHeld = false;
    PuzzleChipComponent::OnEndDrag(event);
}

void Paper_ClipController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    PuzzleChipComponent::OnDrag(event);
    const float edge = clip1_->Position().y;
    if (node->Position().y <= edge)
        node->SetPosition(Vec3(node->Position().x, edge, 0));
}

void Paper_ClipController::OnTriggerStay(const Contact2D& other)
{
    if (isOk)
        return;
    time += Time::Delta();
    if (time <= restSeconds)
        return;
    time = 0;
    OnTriggerBegin(other);
    // Only a slot takes a clip: one clip lying against another stays loose.
    if (IsSlot(other.node) && IsFreeFor(other.node)) {
        SeatIn(other.node);
        // Unheld, it is torn loose by a drag that goes far enough from where it sits, not from wherever a finger last
        // was.
        if (!isHeld)
            TriggerPos = Camera::Of(node)->WorldToScreen(other.node->Position());
        if (isOk)
            Audio().PlayEFF(OkDragSound);
        // A clip that lies loose against a slot has no drag to end, which would clip it on.
        if (!isHeld && node->Parent() != other.node)
            PuzzleChipComponent::OnEndDrag({});
    }
    if (isOk)
        page->CheckWin();
}

} // namespace game
