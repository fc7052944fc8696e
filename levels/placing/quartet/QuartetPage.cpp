/*
 * Keeps a list of the pieces in each tube and uses it to decide which piece may be lifted and when
 * the puzzle is won. Each piece reports its position on every update, which moves it between the
 * lists, and the page sorts them by height. Pressing and dragging consult that order, so only a
 * top or loose piece can be moved. Letting go hands the piece back to gravity and checks for a
 * win, as does a piece that enters a tube while not held.
 */
#include "levels/placing/quartet/QuartetPage.h"

#include <fmt/format.h>

#include "toolkit/drag/Reach.h"
#include "toolkit/helpers/AreaCheck.h"

namespace game {
namespace {

constexpr size_t tubeCount = 4;
constexpr size_t piecesPerTube = 4;
/// The held piece stays this far, in world units, above the piece beneath it.
constexpr float overBeneath = 3.8f;
// Low enough that std::max in the drag leaves the finger's height as it is.
constexpr float noFloor = -1000;
constexpr float fallingGravity = 7;
/// What a collider rubs and bounces with when it has nothing of its own.
constexpr float plainFriction = 0.4f;
constexpr float plainBounciness = 0;

bool Holds(const std::vector<Ref<Node>>& line, const Ref<Node>& ball)
{
    return std::ranges::find(line, ball) != line.end();
}

} // namespace

REGISTER_COMPONENT(QuartetPage);
REGISTER_COMPONENT(QuartetBallController);

void QuartetPage::OnCreate()
{
    // The index here is also the index into ballLines, so both must keep the same order.
    for (size_t i = 1; i <= tubeCount; ++i)
        areaList.push_back(node->Find(fmt::format("Area0{}", i)));
}

void QuartetPage::CheckBallPos(Ref<Node> ballRt)
{
    if (IsWin)
        return;
    const auto tube = std::ranges::find_if(areaList, [&](const Ref<Node>& area) { return IsInArea(ballRt, area); });
    if (tube == areaList.end()) {
        RemoveThisBallFromArea(ballRt);
        return;
    }
    std::vector<Ref<Node>>& line = ballLines[tube - areaList.begin()];
    if (Holds(line, ballRt))
        return;
    // Leaving the old list first keeps a piece in at most one tube.
    RemoveThisBallFromArea(ballRt);
    line.push_back(ballRt);
    // A held piece merely passing through a tube can't win; its release makes the check instead.
    if (!ballRt->Get<QuartetBallController>()->IsHeld())
        CheckWin();
}

bool QuartetPage::IsThisCanMove(Ref<Node> ballRt) const
{
    // Relies on the lists being sorted, with the top piece last. A piece in no tube is free to
    // move.
    for (const std::vector<Ref<Node>>& line : ballLines)
        if (Holds(line, ballRt))
            return line.back() == ballRt;
    return true;
}

float QuartetPage::GetCurrentMinY(Ref<Node> ballRt) const
{
    // Takes the asker to be the top piece, which the drag has checked beforehand, so the last but
    // one lies beneath it. If that one is at y 2, the floor is 5.8; a piece alone in its tube has
    // none.
    for (const std::vector<Ref<Node>>& line : ballLines)
        if (Holds(line, ballRt))
            return line.size() >= 2 ? line[line.size() - 2]->Position().y + overBeneath : noFloor;
    return noFloor;
}

void QuartetPage::RemoveThisBallFromArea(Ref<Node> ballRt)
{
    for (std::vector<Ref<Node>>& line : ballLines)
        std::erase(line, ballRt);
}

void QuartetPage::SortLine()
{
    for (std::vector<Ref<Node>>& line : ballLines)
        std::ranges::stable_sort(line, {}, [](const Ref<Node>& ball) { return ball->AnchoredPosition().y; });
}

void QuartetPage::CheckWin()
{
    if (IsWin)
        return;
    if (!std::ranges::all_of(ballLines, [](const auto& line) { return line.size() == piecesPerTube; }))
        return;
    // Judged by where the pieces lie now, not by the order in which they came in.
    SortLine();
    const auto& first = ballLines[0];
    bool passes = true;
    // The two lowest pieces of the first tube choose the rule. Heart on Heart asks for one kind in
    // each tube; Drop on Heart asks for Heart at the bottom of all four tubes, Drop above it, and
    // so on up.
    if (first[0]->name == first[1]->name) {
        for (const auto& line : ballLines)
            passes =
                passes && std::ranges::all_of(line, [&](const Ref<Node>& ball) { return ball->name == line[0]->name; });
    } else {
        for (size_t place = 0; place < piecesPerTube; ++place)
            for (const auto& line : ballLines)
                passes = passes && line[place]->name == first[place]->name;
    }
    if (passes)
        Win();
}

void QuartetBallController::OnCreate()
{
    page = node->GetAbove<QuartetPage>();
    rb = node->Get<Body2D>();
    coll = node->Get<Collider2D>();
    // Kept so that the release can undo the plain material set while the piece is held.
    pmFriction = coll->friction;
    pmBounciness = coll->bounciness;
}

void QuartetBallController::SetMaterial(float friction, float bounciness)
{
    coll->friction = friction;
    coll->bounciness = bounciness;
}

void QuartetBallController::OnUpdate()
{
    page->CheckBallPos(node);
}

void QuartetBallController::OnColliderPress(const PointerEvent& event)
{
    if (page->IsWin || !page->IsThisCanMove(node) || IsGameLevelPaused())
        return;
    isDown = true;
    Audio().PlayEFF("qizinaqi");
    SetMaterial(plainFriction, plainBounciness);
    // Without gravity the piece hangs at the finger instead of sinking between drag events.
    rb->gravityScale = 0;
    posDelta = node->Position() - Vec3(event.WorldPosition(), node->Position().z);
    Audio().StopEFF("diaoruhuagui");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void QuartetBallController::OnColliderDrag(const PointerEvent& event)
{
    if (page->IsWin || !isDown || IsGameLevelPaused())
        return;
    // Another piece may have come to lie on top during the drag; the hold then ends as if the
    // finger had let go.
    if (!page->IsThisCanMove(node)) {
        OnColliderRelease(event);
        return;
    }
    // Clears speed picked up from knocks, so that the finger alone leads the piece.
    rb->velocity = Vec2(0);
    // Just the height is limited; sideways the piece follows the finger until Reach::Nearest has
    // its say.
    const Vec2 wanted(event.WorldPosition().x + posDelta.x,
                      std::max(page->GetCurrentMinY(node), event.WorldPosition().y + posDelta.y));
    rb->MovePosition(Reach::Nearest(node, wanted));
}

void QuartetBallController::OnColliderRelease(const PointerEvent&)
{
    if (page->IsWin || !isDown)
        return;
    isDown = false;
    SetMaterial(pmFriction, pmBounciness);
    rb->gravityScale = fallingGravity;
    // Needed because CheckBallPos skips the check for a piece that was already listed while held.
    page->CheckWin();
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().PlayEFF("qizifangxia");
    // Arms the landing sound for one contact with the board. Since canPlaySFX starts out false,
    // pieces settling before their first release make no such sound.
    canPlaySFX = true;
    isPlayed = false;
}

void QuartetBallController::OnCollisionBegin(const Contact2D& contact)
{
    const std::string& other = contact.node->name;
    if (other != "wall" && other != "board" && std::abs(rb->velocity.y) > 0.5f)
        Audio().CheckEff("qizinaqi");
    if (other == "board" && !isDown && !isPlayed && canPlaySFX) {
        canPlaySFX = false;
        isPlayed = true;
        Audio().PlayEFF("diaoruhuagui");
    }
}

} // namespace game
