/*
 * Drives the plug's body from the pointer while trigger contacts change what the drag may do.
 * Touching mask1 or mask2 locks the plug's x and switches the socket's colliders off, leaving them
 * undoes both, and touching "win" ends the level. The contact handlers and OnDrag meet in
 * onlyCanMoveYAxis and lockedX.
 */
#include "levels/placing/ui_plug/UIPlugPage.h"

#include "engine/physics2d/Collider2D.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

const std::vector<std::string> stretchClips{"diaoyuda1", "diaoyuda2", "diaoyuda4", "diaoyuda5"};
constexpr float stretchSoundSeconds = 0.08f;
/// How far the finger moves, in world units, between two buzzes.
constexpr float buzzStep = 0.05f;

bool IsMask(const std::string& name)
{
    return name == "mask1" || name == "mask2";
}

} // namespace

REGISTER_COMPONENT(UIPlugPage);
REGISTER_COMPONENT(PlugController);

void PlugController::OnCreate()
{
    page = node->GetAbove<UIPlugPage>();
    socket = page->node->Find("socket");
    mask1 = socket->Find("mask1")->Get<Image>();
    mask2 = socket->Find("mask2")->Get<Image>();
    ShowMasks(false);
    target = node;
    // The starting place is kept twice: anchored for the glide home, and in the world for
    // measuring how far the plug has been pulled.
    defaultPos = node->AnchoredPosition();
    originPos = node->Position();
}

void PlugController::ShowMasks(bool shown)
{
    mask1->SetEnabled(shown);
    mask2->SetEnabled(shown);
}

void PlugController::EnableSocket(bool enabled)
{
    for (const Ref<Collider2D>& collider : socket->GetAll<Collider2D>())
        collider->SetEnabled(enabled);
}

void PlugController::OnBeginDrag(const PointerEvent& event)
{
    if (page->IsWin)
        return;
    // A plug caught on its way home must lose that tween, or it would go on pulling against the
    // finger.
    target->KillTweens();
    IsDrag = true;
    lastPlugPos = event.WorldPosition();
    offset = Vec2(node->Position()) - lastPlugPos;
    startPos = lastPlugPos;
}

void PlugController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin)
        return;
    const Vec2 p = event.WorldPosition();
    // The pointer's last step is added a second time, which gives the lead. With no offset, a
    // pointer going from x 2 to 2.5 asks for 3. The lead is made of the latest step alone, so it
    // does not build up.
    const Vec2 wanted{onlyCanMoveYAxis ? lockedX : p.x + (p.x - lastPlugPos.x) + offset.x,
                      p.y + (p.y - lastPlugPos.y) + offset.y};
    rig2D->MovePosition(Reach::Nearest(node, wanted));
    lastPlugPos = p;
    const float d = glm::distance(Vec2(node->Position()), originPos);
    // Sounds only while the plug gets farther from its starting place, and with a pause between
    // two clips; moving back is silent.
    if (sfxTimer > stretchSoundSeconds && d > lastDis) {
        sfxTimer = 0;
        Audio().CheckRandomEFF(stretchClips);
    }
    lastDis = d;
    if (glm::distance(p, startPos) > buzzStep) {
        Vibrate(15, 0, 0.5f, 0.1f);
        // The mark moves only when a buzz fires, so slow movement adds up: in steps of 0.02 along
        // a line, the third one, at 0.06, buzzes.
        startPos = p;
    }
}

void PlugController::OnEndDrag(const PointerEvent&)
{
    if (page->IsWin)
        return;
    IsDrag = false;
    target->MoveTo(defaultPos, 0.8f, Space::Anchored);
}

void PlugController::OnCollisionBegin(const Contact2D&)
{
    Audio().PlayEFF("chatouda");
    Vibrate(19, 0, 1, 0.5f);
}

void PlugController::OnTriggerBegin(const Contact2D& other)
{
    const std::string& name = other.node->name;
    if (name == "win") {
        Audio().PlayEFF("chatou");
        Vibrate(15, 0, 1, 0.8f);
        page->Win();
    } else {
        ShowMasks(true);
    }
    if (IsMask(name)) {
        onlyCanMoveYAxis = true;
        // The x is taken at the moment of contact, so the plug keeps the column it came in by,
        // whatever the finger does sideways.
        lockedX = node->Position().x;
        EnableSocket(false);
    }
}

void PlugController::OnTriggerEnd(const Contact2D& other)
{
    const std::string& name = other.node->name;
    if (name != "win")
        ShowMasks(false);
    if (IsMask(name)) {
        onlyCanMoveYAxis = false;
        lockedX = node->Position().x;
        EnableSocket(true);
    }
}

} // namespace game
