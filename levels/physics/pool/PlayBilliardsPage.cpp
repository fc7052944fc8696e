/*
 * A pull on the cue ball becomes an impulse, and from then on each ball checks every frame whether
 * its middle has entered one of the page's four pocket areas. A ball that has is stopped and
 * tweened away; the cue ball then returns to its start, while an object ball raises the page's
 * count and may win or reset the game. Each ball's `isEnterHole` keeps it from dropping twice, and
 * `canPlay` blocks a new shot until the cue ball has slowed down.
 */
#include "levels/physics/pool/PlayBilliardsPage.h"

#include "engine/input/Input.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"

namespace game {
namespace {

/// A pull no longer than this, in the cue ball's units, shows no arrow and takes no shot.
constexpr float leastPull = 70;
/// The number of object balls that the black one must follow.
constexpr int blackBallLast = 14;

/// Drops a ball into the pocket: it runs to the pocket's middle and shrinks away; `done` runs once it has gone.
void DropInto(Ref<Node> ball, Body2D& body, Vec2 pocket, Component* owner, std::function<void()> done)
{
    Controller::Audio().PlayEFF("jindong");
    Controller::Vibrate(15, 0, 1, 1);
    // Stopped first, so that the ball's own speed does not work against the tween. The shrink
    // waits 0.2 s and takes 0.1 s, so it ends together with the 0.3 s move.
    body.velocity = {};
    ball->MoveTo(pocket, 0.3f, Space::Anchored);
    ball->ScaleTo(0, 0.1f).SetDelay(0.2f).OnComplete(owner, std::move(done));
}

} // namespace

REGISTER_COMPONENT(PlayBilliardsPage);
REGISTER_COMPONENT(PlayBilliardsWhiteBallController);
REGISTER_COMPONENT(PlayBillizrdsBallController);

void PlayBilliardsPage::OnCreate()
{
    tableRt = node->Find("Table");
    for (int i = 0; i < 4; ++i)
        areas[i] = tableRt->Find("Area0" + std::to_string(i + 1));
    whiteBallController = tableRt->Find("WhiteBall")->Get<PlayBilliardsWhiteBallController>();
    // Children without an object ball's controller are passed over; the size of this list is the
    // count that CheckWin asks for.
    for (const Ref<Node>& child : tableRt->Children())
        if (const auto ball = child->Get<PlayBillizrdsBallController>())
            ballControllers.push_back(ball);
}

// Each area is a box centred on its anchored position, edges excluded: one at (100, 200) sized 80
// by 80 takes x between 60 and 140. The point must be in the same anchored coordinates as the
// areas.
std::pair<bool, Vec2> PlayBilliardsPage::IsEnterHole(Vec2 p) const
{
    for (const Ref<Node>& area : areas) {
        const Vec2 c = area->AnchoredPosition();
        const Vec2 half = area->Size() / 2.f;
        if (c.x - half.x < p.x && p.x < c.x + half.x && c.y - half.y < p.y && p.y < c.y + half.y)
            return {true, c};
    }
    return {false, {}};
}

void PlayBilliardsPage::CheckWin()
{
    if (!IsWin && count >= static_cast<int>(ballControllers.size()))
        Win();
}

void PlayBilliardsPage::ResetGame()
{
    Audio().PlayEFF("cuowu");
    count = 0;
    whiteBallController->ResetBall();
    for (const auto& ball : ballControllers)
        ball->ResetBall();
}

void PlayBilliardsWhiteBallController::OnCreate()
{
    page = node->GetAbove<PlayBilliardsPage>();
    rt = node;
    rb = node->Get<Body2D>();
    dirRt = node->Find("Dir");
    underCircleRt = node->Find("UnderCircle");
    originAnchorPos = node->AnchoredPosition();
}

bool PlayBilliardsWhiteBallController::IgnoresPointer() const
{
    // Presses are ignored while the ball rolls, while it drops into a pocket, and once the level
    // is won.
    return !canPlay || isEnterHole || page->IsWin;
}

Vec2 PlayBilliardsWhiteBallController::Pull(const PointerEvent& event) const
{
    return Vec2(node->ToLocal(event.WorldPosition()));
}

void PlayBilliardsWhiteBallController::OnPointerDown(const PointerEvent& event)
{
    if (IgnoresPointer())
        return;
    isDown = true;
    // A tween still running on the circle would fight the scale that OnDrag sets.
    underCircleRt->KillTweens();
    lastPos = Vec3(event.position, 0);
    isPlaySFX = false;
    timer = 0;
}

void PlayBilliardsWhiteBallController::OnDrag(const PointerEvent& event)
{
    if (IgnoresPointer() || !isDown)
        return;
    const Vec2 v = Pull(event);
    const float m = Length(v);
    if (m > leastPull) {
        if (!dirRt->IsActive()) {
            if (!isPlaySFX) {
                isPlaySFX = true;
                Audio().PlayEFF("lajing");
            }
            dirRt->SetActive(true);
        }
        // `m` is above `leastPull` here, so the division never meets a zero length.
        const Vec2 shot = -v / m;
        // The angle is measured from straight up and negated to turn counter-clockwise: a shot
        // along (0, 1) gives 0, one along (1, 0) gives -90.
        dirRt->SetAngle(-Degrees(std::atan2(shot.x, shot.y)));
        // The arrow and the circle grow with the pull: at 200 the arrow is 230 long and the
        // circle's scale is 0.96.
        dirRt->SetSize({dirRt->Size().x, 0.5f * m + 130});
        dirRt->SetAnchoredPosition(shot * leastPull);
        underCircleRt->SetScale(Vec3(0.8f + 0.0008f * m));
    } else if (dirRt->IsActive()) {
        isPlaySFX = false;
        timer = 0;
        Audio().StopEFF("lajing");
        dirRt->SetActive(false);
    }
}

void PlayBilliardsWhiteBallController::OnPointerUp(const PointerEvent& event)
{
    if (IgnoresPointer() || !isDown)
        return;
    Audio().StopEFF("lajing");
    isDown = false;
    const Vec2 v = Pull(event);
    const float m = Length(v);
    if (m <= leastPull)
        return;
    Audio().PlayEFF("taiqiu");
    Vibrate(15, 0, 0.8f, 0.8f);
    canPlay = false;
    // Comes to -0.1 times the pull: a pull of (0, -300) gives an impulse of (0, 30).
    rb->AddImpulse(-(v / m) * 0.1f * m);
    dirRt->SetActive(false);
    underCircleRt->ScaleTo(0, 0.1f);
}

void PlayBilliardsWhiteBallController::OnUpdate()
{
    if (page->IsWin)
        return;
    if (isDown && isPlaySFX) {
        const Vec3 pointer(Input::Position(), 0);
        if (Length(pointer - lastPos) < 0.1f) {
            // Still frames add up even with movement between them; a new press or a pull back
            // within `leastPull` clears the timer.
            timer += Time::Delta();
            if (timer > 0.15f)
                Audio().StopEFF("lajing");
        }
        lastPos = pointer;
    }
    // A ball that DropInto has stopped passes this test too, but `isEnterHole` keeps the pointer
    // ignored until ResetBall.
    if (!canPlay && Length(rb->velocity) < 0.5f) {
        canPlay = true;
        rb->velocity = {};
        underCircleRt->ScaleTo(0.8f, 0.2f).SetEase(Ease::OutBack);
    }
    // While it shrinks the ball is still inside the pocket area, and without this check each frame
    // would start another drop.
    if (isEnterHole)
        return;
    if (const auto [inside, pocket] = page->IsEnterHole(node->AnchoredPosition()); inside) {
        isEnterHole = true;
        DropInto(node, *rb, pocket, this, [this] { ResetBall(); });
    }
}

void PlayBilliardsWhiteBallController::ResetBall()
{
    isEnterHole = false;
    rb->velocity = {};
    node->SetAnchoredPosition(originAnchorPos);
    // Must come before ScaleTo, or it would end the new tween as well. `canPlay` needs no reset
    // here: with the speed at zero, OnUpdate restores it.
    node->KillTweens();
    node->ScaleTo(1, 0.3f);
}

void PlayBilliardsWhiteBallController::OnCollisionBegin(const Contact2D& other)
{
    // Impact speed is scaled to 0..1 and is full from 10 up: a speed of 5 gives 0.5, hence a
    // volume of 0.75 and a vibration of 10.
    const float c = std::clamp(Length(other.relativeVelocity) / 10, 0.f, 1.f);
    const float volume = 0.5f + 0.5f * c;
    Audio().PlayEFF("taiqiuxiao", 1, volume);
    Vibrate(static_cast<int>(10 * c) + 5, 0, volume, 0.8f);
}

void PlayBillizrdsBallController::OnCreate()
{
    page = node->GetAbove<PlayBilliardsPage>();
    rt = node;
    rb = node->Get<Body2D>();
    originAnchorPos = node->AnchoredPosition();
}

void PlayBillizrdsBallController::OnUpdate()
{
    if (page->IsWin || isEnterHole)
        return;
    if (const auto [inside, pocket] = page->IsEnterHole(node->AnchoredPosition()); inside) {
        isEnterHole = true;
        DropInto(node, *rb, pocket, this, [this] { Pocketed(); });
    }
}

// Runs when the shrink has finished. The collider goes off before the black ball's check, because
// ResetGame switches it on again for this ball too. Black going down seventh makes the count 7 and
// resets the table; going down fifteenth makes it 15 and does not.
void PlayBillizrdsBallController::Pocketed()
{
    node->Get<Collider2D>()->SetEnabled(false);
    ++page->count;
    page->CheckWin();
    if (node->name == "BlackBall" && page->count <= blackBallLast)
        page->ResetGame();
}

void PlayBillizrdsBallController::ResetBall()
{
    // Until this is cleared a pocketed ball skips its pocket check, so it cannot be counted twice.
    isEnterHole = false;
    node->SetAnchoredPosition(originAnchorPos);
    node->KillTweens();
    node->ScaleTo(1, 0.3f);
    rb->velocity = {};
    node->Get<Collider2D>()->SetEnabled(true);
}

void PlayBillizrdsBallController::OnCollisionBegin(const Contact2D& other)
{
    const float c = std::clamp(Length(other.relativeVelocity) / 6, 0.f, 1.f);
    Audio().PlayEFF("taiqiuxiao", 1, 0.7f + 0.5f * c);
    Vibrate(static_cast<int>(10 * c) + 5, 0, 0.5f + 0.5f * c, 0.8f);
}

} // namespace game
