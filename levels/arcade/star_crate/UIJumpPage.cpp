/*
 * Taps make a walking chick jump into a box, and the number of hits drives the level. The
 * controller turns physics contacts into state: it reverses at boundaries, reports box contacts to
 * the page and grows on meeting the mushroom. The page answers the first four hits with coins, the
 * fifth with the mushroom, and later ones by breaking the box, but only once the chick is large.
 * The fourth breaking hit wins, so the shortest run takes nine hits.
 */
#include "levels/arcade/star_crate/UIJumpPage.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Fields.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

constexpr const char* hitBox = "atles/ui/page/check/jumpPage/img_jumppage_box2";
constexpr const char* emptyBox = "atles/ui/page/check/jumpPage/img_jumppage_box3";
constexpr const char* litMark = "atles/ui/page/check/jumpPage/进度条亮";
constexpr int coins = 4;
// One more than coins: BringOutMushroom clears marks 1 to 5 where they exist, though hits light
// only 1 to 4.
constexpr int marks = 5;
const Vec3 left(-1, 0, 0), right(1, 0, 0);

} // namespace

REGISTER_COMPONENT(UIJumpPage);
REGISTER_COMPONENT(Actor_JumpController);

// The page

void UIJumpPage::OnCreate()
{
    spine_actor = node->Get<Skeleton>("spine_actor");
    actor = node->Get<Actor_JumpController>("spine_actor");
    box = node->Find("box");
    boxImage = box->Get<Image>();
    spine_coin = box->Get<Skeleton>("coin");
    mushroomRect = box->Find("mushroom");
    spr_2 = Resources().Load<Sprite>(hitBox);
    spr_3 = Resources().Load<Sprite>(emptyBox);
    progressLight = Resources().Load<Sprite>(litMark);
}

void UIJumpPage::OnPointerDown(const PointerEvent&)
{
    if (IsGameLevelPaused())
        return;
    actor->Jump();
}

// Count rises on every box contact, breakCount only on those of a large chick. Hits between the
// mushroom's appearance and the growth therefore change nothing on screen and use up no breaking
// stage.
void UIJumpPage::PlayAnimation()
{
    ++Count;
    if (Count <= coins) {
        if (const Ref<Image> mark = box->Get<Image>(fmt::format("progress{}", Count)))
            mark->sprite = progressLight;
        boxImage->sprite = spr_2;
        Audio().PlayEFF("8bitjinbi");
        const Ref<Node> coin = spine_coin->node;
        coin->SetActive(true);
        SpineHelper::PlayAnimation(spine_coin, 0, "animation", false)->onComplete.Add(coin, [coin] {
            coin->SetActive(false);
        });
        return;
    }
    if (Count == coins + 1) {
        if (!mushroomRect->IsActive())
            BringOutMushroom();
        return;
    }
    if (!actor->isLarge)
        return;
    boxImage->SetEnabled(false);
    const auto stage = [this](int number) { return box->Find(fmt::format("break{}", number)); };
    switch (breakCount) {
    case 0:
        stage(2)->SetActive(true);
        Audio().PlayEFF("suishi");
        break;
    // With breakCount 1, break2 gives way to break3 and up to four pieces fly off; with 2, break3
    // gives way to break4 and up to six do.
    case 1:
    case 2: {
        Audio().PlayEFF("suishi");
        stage(breakCount + 1)->Destroy();
        const Ref<Node> next = stage(breakCount + 2);
        next->SetActive(true);
        ReleasePieces(next, breakCount == 1 ? 4 : 6);
        break;
    }
    case 3: {
        Audio().PlayEFF("suishi");
        stage(4)->Destroy();
        const Ref<Node> last = stage(5);
        last->SetActive(true);
        ReleasePieces(last, 4);
        const Ref<Body2D> body = last->Get<Body2D>();
        body->Unfreeze();
        body->AddImpulse({Random::Float(-10, 10), 20});
        Win();
        break;
    }
    // Once breakCount reaches 4, further hits end here, so Win is called once.
    default:
        break;
    }
    ++breakCount;
}

void UIJumpPage::BringOutMushroom()
{
    for (int mark = 1; mark <= marks; ++mark)
        if (const Ref<Node> found = box->Find(fmt::format("progress{}", mark)))
            found->Destroy();
    boxImage->sprite = spr_3;
    const Ref<Node> mushroom = mushroomRect;
    mushroom->SetActive(true);
    const Vec2 start = mushroom->AnchoredPosition();
    const Vec2 risen = start + Vec2(0, mushroom->Size().y);
    // Half of each width plus a gap of 10: a mushroom 100 wide beside a box 200 wide moves 50 +
    // 100 + 10 = 160, clearing the box before gravity takes hold.
    const float aside = mushroom->Size().x / 2 + box->Size().x / 2 + 10;
    mushroom->MoveTo(risen, 1, Space::Anchored).OnComplete(mushroom, [mushroom, risen, aside] {
        mushroom->MoveTo(risen + Vec2(aside, 0), 1, Space::Anchored).OnComplete(mushroom, [mushroom] {
            mushroom->Get<Body2D>()->gravityScale = 2;
            mushroom->Get<Collider2D>()->SetEnabled(true);
        });
    });
}

// Release moves each piece out of the stage, so the front child is a new one on each pass; a stage
// with fewer than count pieces just runs empty.
void UIJumpPage::ReleasePieces(Ref<Node> stage, int count)
{
    for (int i = 0; i < count && stage->ChildCount() > 0; ++i)
        Release(stage->Children().front());
}

void UIJumpPage::Release(Ref<Node> piece)
{
    // Under the page, the piece outlives its stage, which the next breaking hit destroys.
    piece->SetParent(node);
    const Ref<Body2D> body = piece->Get<Body2D>();
    body->Unfreeze();
    body->AddImpulse({Random::Float(-10, 10), 20});
    piece->Destroy(3);
}

// The chick

void Actor_JumpController::Describe(Fields& fields)
{
    Controller::Describe(fields);
    fields("isJump", isJump);
    fields("isLarge", isLarge);
}

void Actor_JumpController::OnCreate()
{
    page = node->GetAbove<UIJumpPage>();
    rig2D = node->Get<Body2D>();
    spine_actor = node->Get<Skeleton>();
    SpineHelper::PlayAnimation(spine_actor, 0, "move", true);
}

void Actor_JumpController::OnUpdate()
{
    if (isJump || isStop)
        return;
    const Vec3 step = direction * speed * Time::Delta();
    node->SetPosition(node->Position() + step);
    rig2D->MovePosition(Vec2(node->Position() + step));
    Vec3 scale = node->Scale();
    // Positive x scale faces left: at size 0.6, walking right gives -0.6 and walking left 0.6.
    // Taking the absolute value keeps whatever size the growth has reached.
    scale.x = -(direction.x > 0 ? 1.f : -1.f) * std::abs(scale.x);
    node->SetScale(scale);
}

void Actor_JumpController::Jump()
{
    if (isJump)
        return;
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().PlayEFF("tiao");
    // Blocks further jumps and halts the walking in OnUpdate until the chick touches land.
    isJump = true;
    SpineHelper::PlayAnimation(spine_actor, 0, "jump", false);
    rig2D->AddImpulse({0, 33});
}

void Actor_JumpController::OnCollisionBegin(const Contact2D& contact)
{
    const Ref<Node> other = contact.node;
    if (!other)
        return;
    if (other->name == "land")
        SpineHelper::PlayAnimation(spine_actor, 0, "move", true);
    if (other->tag == "boundary") {
        direction = direction.x > 0 ? left : right;
        lastDir = direction;
        const float e = isLarge ? 1 : 0.6f;
        node->SetScale(Vec3(direction.x > 0 ? -e : e, e, e));
        return;
    }
    // Contact from any side counts as a hit. isJump stays set, so the chick must come down to land
    // before it can jump again.
    if (other->name == "box") {
        Audio().PlayEFF("dashitou");
        Vibrate(15, 0, 0.8f, 0.8f);
        other->ShakePosition(0.5f, {.strength = Vec3(10), .vibrato = 10, .randomness = 90});
        SpineHelper::PlayAnimation(spine_actor, 0, "jump2", false);
        page->PlayAnimation();
        return;
    }
    if (other->name == "mushroom") {
        Grow(other);
        return;
    }
    if (other->name == "land")
        isJump = false;
}

// Walking and the skeleton's animation stop during the blink; isLarge is set only when it ends,
// and from then on box hits can break the box.
void Actor_JumpController::Grow(Ref<Node> mushroom)
{
    isStop = true;
    Audio().PlayEFF("8bitbianda");
    mushroom->SetActive(false);
    node->ScaleTo(Vec3(direction.x > 0 ? -1 : 1, 1, 1), 1.6f);
    spine_actor->timeScale = 0;
    spine_actor->FadeTo(0.5f, 0.2f).SetLoops(4).OnComplete(this, [this] {
        isStop = false;
        isLarge = true;
        spine_actor->timeScale = 1;
        spine_actor->FadeTo(1, 0.2f);
    });
}

} // namespace game
