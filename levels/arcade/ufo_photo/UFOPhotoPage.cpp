/*
 * Sends a UFO and some scenery across the sky at random moments and lets the player photograph
 * them. A press of the shutter runs PhotoRoutine, which copies the framed part of the screen onto
 * a card and judges the shot by where the UFO was at that instant. A good card flies to the
 * progress bar and is counted, a bad one shakes, and both ways end in ClearCard. The flag canTake
 * stays false from the press until then, so one photo is handled at a time.
 */
#include "levels/arcade/ufo_photo/UFOPhotoPage.h"

#include "engine/core/Random.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"

namespace game {
namespace {

constexpr int photosToWin = 5;
/// Each frame, once their wait is over, the sky and the UFO move with this small chance.
constexpr float everyFrameChance = 0.005f;
constexpr float skyWait = 3;
constexpr float ufoWait = 2;
// Flights run at 10,000 units a second: a path of 2,000 units takes 0.2 seconds.
constexpr float secondsPerUnit = 0.0001f;
constexpr float passChance = 0.25f;
constexpr float hopChance = 0.6f;
constexpr float starLifetime = 3;
constexpr float worldDrop = 4;
const Vec2 photoScale{0.68f, 0.72f};

} // namespace

REGISTER_COMPONENT(UFOPhotoPage);

void UFOPhotoPage::OnCreate()
{
    btnTake = node->Find("Under/BtnTake");
    white = node->Get<Image>("White");
    photoImg = node->Get<RawImage>("PhotoImg");
    fill = node->Get<Image>("Progress/Fill");
    starObj = node->Find("Star");
    meteoriteObj = node->Find("Meteorite");
    takeRangeRt = node->Find("TakeRange");
    ufoRt = node->Find("UFO");
    photoRt = node->Find("Photo");
    iconTr = node->Find("Progress/Icon");
    scaleFactor = UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
    btnTake->Get<Button>()->onClick.Add(this, [this] { TakePhoto(); });
}

void UFOPhotoPage::OnUpdate()
{
    generateTimer += Time::Delta();
    // The chance is drawn once a frame, so after the wait a launch takes 200 frames on average,
    // about 3.3 seconds at 60 frames a second.
    if (Random::Float() > 1 - everyFrameChance && generateTimer > skyWait) {
        if (Random::Float() > 0.3f)
            GenerateStar();
        else
            GenerateMeteorite();
        generateTimer = 0;
    }
    UFOTimer += Time::Delta();
    if (Random::Float() > 1 - everyFrameChance && UFOTimer > ufoWait) {
        UFOTimer = 0;
        UFOMove();
    }
    // A shortcut for trying the photo out: only with the debug menu on, as for every developer's key.
    if (IsDeveloperKeyDown(Key::Space))
        UFOMove();
}

// Picks a point half a UFO beyond the left, right or top edge, measured from the middle of the
// screen; with a screen 1000 wide and a UFO 200 wide, the left side gives x = -600. The second
// draw happens only when the first fails, so the shares are 33% left, about 44% right and 23% top.
Vec2 UFOPhotoPage::GetRandomOutPos() const
{
    const Vec2 screen = UI().MainCanvas()->Size() / scaleFactor;
    const Vec2 ufo = ufoRt->Size();
    if (Random::Float() < 0.33f)
        return {-screen.x / 2 - ufo.x / 2, Random::Float(0, screen.y / 2)};
    if (Random::Float() < 0.66f)
        return {screen.x / 2 + ufo.x / 2, Random::Float(0, screen.y / 2)};
    return {Random::Float(-screen.x / 2 - ufo.x / 2, screen.x / 2 + ufo.x / 2), screen.y / 2 + ufo.y / 2};
}

// Half the difference in size is how far the UFO's centre may stray with the UFO still inside: a
// frame 800 wide and a UFO 300 wide leave 250 to each side.
Vec2 UFOPhotoPage::FramePoint() const
{
    const Vec2 room = (takeRangeRt->Size() - ufoRt->Size()) / 2.f;
    return {Random::Float(-room.x, room.x), takeRangeRt->AnchoredPosition().y + Random::Float(-room.y, room.y)};
}

// The time follows from the distance and the easing is linear, so every flight has the same speed.
// An empty then is allowed and leaves the UFO where it lands.
void UFOPhotoPage::Fly(Vec2 to, float scale, float delay, std::function<void()> then)
{
    const float seconds = Distance(ufoRt->AnchoredPosition(), to) * secondsPerUnit;
    Tween flight = ufoRt->MoveTo(to, seconds, Space::Anchored).SetEase(Ease::Linear).SetDelay(delay);
    flight.OnStart(this, [this] {
        Audio().StopEFF("kuaisufei");
        Audio().PlayEFF("kuaisufei");
    });
    if (then)
        flight.OnComplete(this, std::move(then));
    ufoRt->ScaleTo(scale, seconds);
}

// Starts outside the screen and takes one of three courses: straight across (25%), one stop in the
// frame (30%), or two stops (45%).
void UFOPhotoPage::UFOMove()
{
    ufoRt->SetAnchoredPosition(GetRandomOutPos());
    const auto leave = [this] { Fly(GetRandomOutPos(), Random::Float(0.9f, 1.1f), 0.3f, nullptr); };
    if (Random::Float() < passChance)
        return Fly(GetRandomOutPos(), Random::Float(0.9f, 1.1f), 0.3f, nullptr);
    // The callback holds its own copy of leave, since UFOMove has returned by the time the flight
    // ends.
    Fly(FramePoint(), Random::Float(0.8f, 1.2f), 0, [this, leave] {
        if (Random::Float() > 1 - hopChance)
            Fly(FramePoint(), Random::Float(0.9f, 1.1f), 0.2f, leave);
        else
            leave();
    });
}

void UFOPhotoPage::GenerateStar()
{
    Launch(starObj, 30, {Random::Float(-12, -8), 0}, "8bitjinbi");
}

void UFOPhotoPage::GenerateMeteorite()
{
    Launch(meteoriteObj, 10, {Random::Float(-15, -10), 0}, "liuxing");
}

void UFOPhotoPage::Launch(const Ref<Node>& original, int mostSpin, Vec2 push, const std::string& sound)
{
    const Ref<Node> copy = original->Copy(node);
    const Vec3 start = original->Position();
    copy->SetPosition(Vec3(start.x, start.y - Random::Float(0, worldDrop), 0));
    copy->SetActive(true);
    const auto body = copy->Get<Body2D>();
    body->angularVelocity = static_cast<float>(Random::Int(0, mostSpin));
    body->AddImpulse(push);
    copy->Destroy(starLifetime);
    Audio().PlayEFF(sound);
}

void UFOPhotoPage::TakePhoto()
{
    if (canTake && !IsWin && !IsGameLevelPaused())
        Start(PhotoRoutine());
}

Routine UFOPhotoPage::PhotoRoutine()
{
    canTake = false;
    Audio().PlayEFF("paizhao");
    Vibrate(15, 0, 0.8f, 1);
    const Vec2 frame = takeRangeRt->Size();
    // The screen can be read only once this frame is fully drawn.
    co_await EndOfFrame();

    const Ref<Camera> camera = Camera::Main();
    const Vec2 low = camera->WorldToScreen(takeRangeRt->ToWorld(-frame / 2.f));
    const Vec2 high = camera->WorldToScreen(takeRangeRt->ToWorld(frame / 2.f));
    // Sorting the corners gives a valid rectangle whichever way the screen's axes run.
    photoImg->texture = ReadScreen({glm::min(low, high), glm::max(low, high)});
    const float ty = takeRangeRt->AnchoredPosition().y;
    photoImg->node->SetAnchoredPosition({0, ty});
    // Dividing pixels by the scale factor gives canvas units, so the picture lies exactly over
    // what it shows: 1200 pixels at a factor of 1.5 become 800 units.
    photoImg->node->SetSize(Vec2(photoImg->texture->Size()) / scaleFactor);
    photoImg->node->SetScale(1);
    // Noted before the flash, because the UFO flies on while the card is being prepared.
    const Vec2 taken = ufoRt->AnchoredPosition();
    // The viewfinder disappears at full white, where the change is not seen. The flash lasts 0.08
    // + 0.12 seconds, just under the wait below.
    white->FadeTo(1, 0.08f).OnComplete(this, [this] {
        takeRangeRt->SetActive(false);
        white->FadeTo(0, 0.12f);
    });
    co_await Seconds(0.21f);

    const Vec2 room = (frame - ufoRt->Size()) / 2.f;
    const bool isGood = -room.x < taken.x && taken.x < room.x && ty - room.y < taken.y && taken.y < ty + room.y;
    photoRt->SetAnchoredPosition({0, ty});
    co_await photoImg->node->ScaleTo(Vec3(photoScale, 1), 0.2f);
    // Under the card's mask, the picture moves, shrinks and shakes with the card.
    photoImg->node->SetParent(photoRt->Find("Mask"));
    co_await Seconds(0.6f);
    if (isGood)
        KeepPhoto();
    else
        ThrowPhotoAway();
}

void UFOPhotoPage::KeepPhoto()
{
    photoRt->ScaleTo(0.2f, 0.5f);
    photoRt->MoveTo(iconTr->Position(), 0.4f).OnComplete(this, [this] {
        photoRt->ScaleTo(0.25f, 0.08f).OnComplete(this, [this] {
            TakeTruePhoto();
            photoRt->ScaleTo(0, 0.05f).OnComplete(this, [this] {
                // The card is moved away before it regains its full size, so it does not flash up
                // over the icon.
                ClearCard();
                photoRt->SetScale(1);
            });
        });
    });
}

void UFOPhotoPage::ThrowPhotoAway()
{
    Audio().PlayEFF("cuowu");
    photoRt->ShakePosition(0.4f, {.strength = Vec3(100), .vibrato = 50, .randomness = 90}).OnComplete(this, [this] {
        ClearCard();
    });
}

void UFOPhotoPage::ClearCard()
{
    photoRt->SetAnchoredPosition({3000, 0});
    // PhotoRoutine places the picture in the page's coordinates, so it has to leave the card
    // before the next photo.
    photoImg->node->SetParent(node);
    photoImg->node->SetScale(1);
    takeRangeRt->SetActive(true);
    canTake = true;
}

void UFOPhotoPage::TakeTruePhoto()
{
    ++photoAmount;
    fill->KillTweens();
    // The cast keeps the fraction: three photos fill 0.6 of the bar, where whole numbers would
    // give 0.
    fill->FillTo(static_cast<float>(photoAmount) / photosToWin, 0.2f);
    if (photoAmount == photosToWin)
        Win();
}

} // namespace game
