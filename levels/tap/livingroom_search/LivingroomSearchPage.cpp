/*
 * Plays the sounds of the things to find and moves the obstacles out of their way. An obstacle
 * answers either a tap on its picture or a release on its collider, and needUICheck decides which,
 * so the two handlers never both act. After a move the image stops catching the pointer at the end
 * of a short fade, and isOk makes the obstacle ignore further touches.
 */
#include "levels/tap/livingroom_search/LivingroomSearchPage.h"

#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float booksShift = 80;
constexpr float moveSeconds = 0.3f;
constexpr float fadeSeconds = 0.1f;
constexpr float photoAngle = -30;

} // namespace

REGISTER_COMPONENT(LivingroomSearchPage);
REGISTER_COMPONENT(LivingroomSearchViewer);
REGISTER_COMPONENT(LivingroomSearchFindable);
REGISTER_COMPONENT(LivingroomSearchObstacle);

void LivingroomSearchFindable::Describe(Fields& fields)
{
    NormalSearchFindableTemplate::Describe(fields);
    fields("sfxName", sfxName);
}

void LivingroomSearchFindable::OnClick()
{
    Audio().PlayEFF(sfxName);
}

void LivingroomSearchFindable::OnMoveAnimEnd()
{
    Audio().PlayEFF("ding");
    Vibrate(15, 0, 0.8f, 1);
}

void LivingroomSearchObstacle::Describe(Fields& fields)
{
    fields("sfxName", sfxName);
    fields("needUICheck", needUICheck);
    fields("carpetSpr", carpetSpr);
}

void LivingroomSearchObstacle::OnCreate()
{
    page = node->GetAbove<LivingroomSearchPage>();
}

bool LivingroomSearchObstacle::IsIgnoring() const
{
    return IsGameLevelPaused() || page->IsFalsing() || isOk;
}

void LivingroomSearchObstacle::OnPointerClick(const PointerEvent&)
{
    if (!needUICheck || IsIgnoring())
        return;
    // Set before the tweens start, so a second tap cannot push the books another 80 units.
    isOk = true;
    if (!sfxName.empty()) {
        Vibrate(15, 0, 0.8f, 0.8f);
        Audio().PlayEFF(sfxName);
    }
    const Ref<Image> image = node->Get<Image>();
    if (node->name == "Books") {
        node->MoveXTo(node->AnchoredPosition().x + booksShift, moveSeconds, Space::Anchored);
        image->FadeTo(1, fadeSeconds).OnComplete(this, [image] { image->catchesPointer = false; });
    } else if (node->name == "Photo") {
        node->RotateTo(Vec3(0, 0, photoAngle), moveSeconds, Space::Local);
        image->FadeTo(1, fadeSeconds).OnComplete(this, [this, image] {
            image->catchesPointer = false;
            // The photo's child has an image of its own that would go on catching taps; a photo
            // without a child is accepted too.
            if (const Ref<Node> picture = node->Child(0))
                picture->Get<Image>()->catchesPointer = false;
        });
    }
}

void LivingroomSearchObstacle::OnColliderRelease(const PointerEvent&)
{
    if (needUICheck || IsIgnoring())
        return;
    Audio().PlayEFF(sfxName);
    Vibrate(15, 0, 0.8f, 0.8f);
    // An obstacle of any other name has only its sound and buzz; isOk stays false here, so a later
    // release repeats them.
    if (node->name != "Carpet")
        return;
    const Ref<Image> corner = node->Child(0)->Get<Image>();
    corner->sprite = carpetSpr;
    corner->FadeTo(1, fadeSeconds).OnComplete(this, [this] {
        isOk = true;
        node->Get<Image>()->catchesPointer = false;
    });
}

} // namespace game
