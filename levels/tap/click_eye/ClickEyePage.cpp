/*
 * Checks a chain of taps in which each portrait names the one that must follow. A portrait drops
 * repeated taps and hands the rest to the page's AddPicture, which either extends `pictures` or
 * wipes the chain through PictureError. A portrait's isClicked, its "OK" mark and its place in
 * `pictures` have to change together, or it could no longer be tapped in a new chain. The
 * twentieth link starts the flash, which starts the screenshot, which ends in the win.
 */
#include "levels/tap/click_eye/ClickEyePage.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr size_t chainLength = 20;
constexpr float flashDelay = 0.1f;
constexpr float flashIn = 0.1f;
constexpr float flashHold = 0.05f;
constexpr float flashOut = 0.2f;
constexpr float photoDelay = 0.3f;
constexpr float photoGrow = 0.8f;
/// How far the pupils and the head lean towards the portrait looked at.
constexpr float pupilLean = 14;
constexpr float headLean = 8;

bool StartsWith(const std::string& name, const std::string& prefix)
{
    return name.rfind(prefix, 0) == 0;
}

} // namespace

REGISTER_COMPONENT(ClickEyePage);
REGISTER_COMPONENT(ClickEyeController);

void ClickEyePage::OnCreate()
{
    photo = node->Find("Photo");
    photoMain = node->Get<RawImage>("Photo/PhotoMain");
    lightImg = node->Get<Image>("Light");
    // Portraits must be direct children of the page with this name prefix: one left without its
    // page ignores taps.
    for (const Ref<Node>& child : node->Children())
        if (StartsWith(child->name, "Picture"))
            child->Get<ClickEyeController>()->page = this;
}

void ClickEyePage::AddPicture(Ref<ClickEyeController> picture)
{
    if (pictures.size() >= chainLength || IsWin || willWin)
        return;
    // A null nextPicture lets any portrait come next, as at the start and after a wipe.
    if (nextPicture && nextPicture != picture) {
        // The wrong portrait was never added to `pictures`, so PictureError would miss it and it
        // would stay deaf to taps. It does not begin a new chain either.
        picture->isClicked = false;
        PictureError();
        Audio().PlayEFF("cuowu");
        return;
    }
    Audio().PlayEFF(fmt::format("baobaoxiao{}", Random::Int(1, 3)));
    picture->node->Find("OK")->SetActive(true);
    pictures.push_back(picture);
    nextPicture = picture->nextPicture;
    if (pictures.size() == chainLength) {
        willWin = true;
        Start(FlashCoroutine());
    }
}

void ClickEyePage::PictureError()
{
    for (const Ref<ClickEyeController>& picture : pictures) {
        picture->isClicked = false;
        picture->node->Find("OK")->SetActive(false);
    }
    pictures.clear();
    nextPicture = nullptr;
}

Routine ClickEyePage::FlashCoroutine()
{
    co_await Seconds(flashDelay);
    co_await lightImg->FadeTo(1, flashIn);
    Audio().PlayEFF("paizhao");
    co_await Seconds(flashHold);
    co_await lightImg->FadeTo(0, flashOut);
    Start("ScreenShotCorutine", ScreenShotCorutine());
}

Routine ClickEyePage::ScreenShotCorutine()
{
    // The overlay's buttons stay out of the photo.
    const Ref<Node> top = UI().GetTopUI();
    if (top)
        top->SetActive(false);
    // ReadScreen takes what has been drawn, so the frame must first be finished without the
    // overlay.
    co_await EndOfFrame();
    photoMain->texture = ReadScreen({{0, 0}, Screen::size});
    photoMain->color = Color(1, 1, 1, 1);
    if (top)
        top->SetActive(true);
    co_await Seconds(photoDelay);
    // The wall may go only now that its picture has been read; the photo then grows in its place.
    for (const Ref<Node>& child : node->Children())
        if (StartsWith(child->name, "BG") || StartsWith(child->name, "Picture"))
            child->SetActive(false);
    photo->SetActive(true);
    co_await photo->ScaleTo(1, photoGrow);
    Win();
}

void ClickEyeController::Describe(Fields& fields)
{
    fields("nextPicture", nextPicture);
}

void ClickEyeController::OnStart()
{
    if (!nextPicture)
        return;
    // Each baby peeks at the portrait it leads to: the pupils roll and the head leans that way.
    const Vec2 towards = Vec2(nextPicture->node->Position() - node->Position());
    // Two portraits at one spot have no direction, and normalizing zero would give invalid
    // positions.
    const Vec2 lean = glm::length(towards) > 0 ? glm::normalize(towards) : Vec2(0);
    const Ref<Node> head = node->Find("head");
    head->SetAnchoredPosition(head->AnchoredPosition() + lean * headLean);
    // The pupils are children of the head, so their shift adds to its own. For a neighbour at
    // (300, -400) the lean is (0.6, -0.8): the head moves by (4.8, -6.4) and the pupils by a
    // further (8.4, -11.2).
    for (const char* name : {"pupilL", "pupilR"}) {
        const Ref<Node> pupil = head->Find(name);
        pupil->SetAnchoredPosition(pupil->AnchoredPosition() + lean * pupilLean);
    }
}

void ClickEyeController::OnPointerClick(const PointerEvent&)
{
    // Without the isClicked test, a second tap on a chained portrait would count as a wrong one
    // and clear the chain.
    if (isClicked || !page || IsGameLevelPaused())
        return;
    Vibrate(15, 0, 0.8f, 0.8f);
    // Set before the call, because AddPicture clears it again for a wrong portrait; the other way
    // round that portrait would stay marked.
    isClicked = true;
    page->AddPicture(this);
}

} // namespace game
