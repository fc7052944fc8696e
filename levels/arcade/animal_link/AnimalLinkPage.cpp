/*
 * Deals pictures to a grid of tiles and lets the player clear them in pairs. A tile is renamed
 * after its picture, and that name then decides both the sound of a tap and whether two tiles
 * belong together. The tiles and the page share firstItem, lastItem and lockOther; once the second
 * tile has swelled, a routine on the page draws the lines, judges the pair and frees the board.
 * After a wrong pair the tiles' isDown must be released too, or they stay dead to taps.
 */
#include "levels/arcade/animal_link/AnimalLinkPage.h"

#include <map>

#include "engine/core/Random.h"
#include "engine/effects/Line.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr int rows = 8;
constexpr int columns = 5;
constexpr float lineDepth = -1;

/// The clip of each picture: each animal's own call, and for its food the same creature asking for it.
const std::map<std::string, std::string, std::less<>> clips = {
    {"Rabbit", "dongwulianliankantuzi"},    {"RabbitFood", "dongwulianliankanhuluobo"},
    {"Mouse", "dongwulianliankanlaoshu"},   {"MouseFood", "dongwulianliankannailao"},
    {"Frog", "dongwulianliankanqingwa"},    {"FrogFood", "dongwulianliankancangying"},
    {"Caattle", "dongwulianliankanniu"},    {"CaattleFood", "dongwulianliankancao"},
    {"Bear", "dongwulianliankanxiong"},     {"BearFood", "dongwulianliankanguanzi"},
    {"Dog", "dongwulianliankangou"},        {"DogFood", "dongwulianliankangutou"},
    {"Coala", "dongwulianliankankaola"},    {"CoalaFood", "dongwulianliankanshuye"},
    {"Monkey", "dongwulianliankanhou"},     {"MonkeyFood", "dongwulianliankanxiangjiao"},
    {"Cat", "dongwulianliankanmao"},        {"CatFood", "dongwulianliankanyu"},
    {"Panda", "dongwulianliankanxiongmao"}, {"PandaFood", "dongwulianliankanzhuzi"},
};

Vec3 Flat(Vec3 point, float z)
{
    return {point.x, point.y, z};
}

/// Swells a mark from nothing, and later shrinks it away.
Tween PopIn(Ref<Node> mark, Vec3 at, float up, float settle)
{
    // The mark is moved and shrunk to nothing before it is shown, so it never appears for a frame
    // at its last place or size.
    mark->SetPosition(at);
    mark->SetScale(0.f);
    mark->SetActive(true);
    return Sequence(mark).Append(mark->ScaleTo(1.5f, up)).Append(mark->ScaleTo(1.2f, settle));
}

Tween PopOut(Ref<Node> mark, float up, float away)
{
    return Sequence(mark).Append(mark->ScaleTo(1.5f, up)).Append(mark->ScaleTo(0.f, away));
}

} // namespace

REGISTER_COMPONENT(AnimalLinkPage);
REGISTER_COMPONENT(AnimalLinkPieceController);

// The page

void AnimalLinkPage::Describe(Fields& fields)
{
    fields("Sprites", Sprites);
}

void AnimalLinkPage::OnCreate()
{
    lr01 = node->Get<Line>("Line01");
    lr02 = node->Get<Line>("Line02");
    trueObj = node->Find("True");
    falseObj = node->Find("False");
    lastIndexes.clear();
    // Each picture goes in twice, so twenty sprites fill the forty places of the eight by five
    // grid.
    for (int i = 0; i < static_cast<int>(Sprites.size()); ++i)
        lastIndexes.insert(lastIndexes.end(), {i, i});
}

void AnimalLinkPage::OnStart()
{
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            if (const Ref<Node> tile = node->Find("Piece" + std::to_string(i) + std::to_string(j)))
                SetRandomItem(tile->Get<Image>("Pic"));
}

void AnimalLinkPage::SetRandomItem(Ref<Image> img)
{
    if (!img || lastIndexes.empty())
        return;
    // The upper bound is exclusive, as the result indexes the list. Erasing the drawn entry below
    // keeps a picture from coming up more often than it was put in.
    const int at = Random::Int(0, static_cast<int>(lastIndexes.size()));
    const SpritePtr& picture = Sprites.at(lastIndexes[at]);
    img->sprite = picture;
    img->node->Parent()->name = picture->name;
    lastIndexes.erase(lastIndexes.begin() + at);
}

void AnimalLinkPage::CheckTwoItem()
{
    if (firstItem && lastItem)
        Start("check", CheckRoutine());
}

void AnimalLinkPage::CheckWin()
{
    // Cleared tiles are only hidden, so an active child means work left. The two lines stay active
    // and are skipped by name; the marks count too, and must be hidden by now.
    for (const Ref<Node>& child : node->Children())
        if (child->IsActive() && child->name.find("Line") == std::string::npos)
            return;
    if (!IsWin)
        Win();
}

void AnimalLinkPage::ReachOut(Vec3 p1, Vec3 p2, Vec3 c, float share)
{
    lr01->points[1] = Mix(p1, c, share);
    lr02->points[1] = Mix(p2, c, share);
}

Routine AnimalLinkPage::CheckRoutine()
{
    const Ref<Node> first = firstItem;
    const Ref<Node> last = lastItem;
    const Vec3 p1 = Flat(first->Position(), lineDepth);
    const Vec3 p2 = Flat(last->Position(), lineDepth);
    const Vec3 c = Flat((p1 + p2) * 0.5f, 0);
    lr01->points = {p1, p1};
    lr02->points = {p2, p2};
    for (float t = 0; t < 1;) {
        co_await NextFrame();
        // Ten per second lets the lines grow in a tenth of a second. The last step can overshoot,
        // say from 0.96 to 1.12, so the share is clamped.
        t += 10 * Time::Delta();
        ReachOut(p1, p2, c, Clamp(t, 0.f, 1.f));
    }

    const std::string& a = first->name;
    const std::string& b = last->name;
    // One name must contain the other: Rabbit and RabbitFood match, two Rabbit tiles do not as
    // their names are equal, and neither do Rabbit and MouseFood.
    const bool isMatch = a != b && (a.find(b) != std::string::npos || b.find(a) != std::string::npos);
    const Vec3 markAt(c.x, c.y, lineDepth);
    if (isMatch) {
        Vibrate(15, 0, 0.8f, 0.6f);
        PopIn(trueObj, markAt, 0.15f, 0.05f);
        co_await Seconds(0.3f);
        PopOut(trueObj, 0.05f, 0.15f);
        co_await Seconds(0.2f);
        trueObj->SetActive(false);

        for (float t = 0; t < 1;) {
            co_await NextFrame();
            t += 12 * Time::Delta();
            const float share = Clamp(t, 0.f, 1.f);
            lr01->points[0] = Mix(p1, c, share);
            lr02->points[0] = Mix(p2, c, share);
            first->SetPosition(Vec3(Vec2(Mix(p1, c, share)), first->Position().z));
            last->SetPosition(Vec3(Vec2(Mix(p2, c, share)), last->Position().z));
        }
        lr01->points.clear();
        lr02->points.clear();
        for (const Ref<Node>& tile : {first, last}) {
            const bool isSecond = tile == last;
            Sequence vanish(tile);
            vanish.Append(tile->ScaleTo(1.3f, 0.15f));
            if (isSecond)
                vanish.AppendCall(this, [] { Audio().PlayEFF("dongwulianliankanchi"); });
            // The vanishing takes 0.45 seconds but the board is freed after 0.3, so the call holds
            // its own tile; firstItem may name a tile of the next pair by then. Only the second
            // tile asks for the win, so a pair asks once.
            vanish.AppendWait(0.1f).Append(tile->ScaleTo(0.f, 0.2f)).AppendCall(this, [this, tile, isSecond] {
                tile->SetActive(false);
                if (isSecond)
                    CheckWin();
            });
        }
        co_await Seconds(0.3f);
        firstItem = {};
        lastItem = {};
        lockOther = false;
    } else {
        Audio().PlayEFF("dongwulianliankancuowu");
        PopIn(falseObj, markAt, 0.2f, 0.1f);
        co_await Seconds(0.5f);
        PopOut(falseObj, 0.1f, 0.2f);
        co_await Seconds(0.1f);
        falseObj->SetActive(false);

        for (float t = 0; t < 1;) {
            co_await NextFrame();
            t += 10 * Time::Delta();
            ReachOut(p1, p2, c, 1 - Clamp(t, 0.f, 1.f));
        }
        lr01->points.clear();
        lr02->points.clear();
        // Nothing is awaited from here to the end, so no tap can fall between freeing the board
        // and forgetting the pair. A matched pair keeps isDown set instead, so its shrinking tiles
        // cannot be picked again.
        lockOther = false;
        for (const Ref<Node>& tile : {first, last}) {
            const Ref<AnimalLinkPieceController> piece = tile->Get<AnimalLinkPieceController>();
            piece->isDown = false;
            piece->Start("scale", piece->Settle());
        }
        firstItem = {};
        lastItem = {};
    }
}

// A tile

void AnimalLinkPieceController::OnCreate()
{
    page = node->GetAbove<AnimalLinkPage>();
    uIDepth = UIDepth::Of(node);
}

void AnimalLinkPieceController::PlaySFX()
{
    if (const auto clip = clips.find(node->name); clip != clips.end())
        Audio().PlayEFF(clip->second, 1, 1);
}

void AnimalLinkPieceController::OnPointerDown(const PointerEvent&)
{
    if (isDown || page->lockOther || page->firstItem == node || IsGameLevelPaused())
        return;
    isDown = true;
    PlaySFX();
    // The first tile leaves the board open for a partner; the second locks it until CheckRoutine
    // is done.
    if (!page->firstItem)
        page->firstItem = node;
    else
        page->lockOther = true;
    uIDepth->SetOrder(SortingLayer::GameUI, 20);
    // A tile tapped while it still settles must drop that routine and its tween, or Settle would
    // bring it back to scale 1 and order 10.
    Stop("scale");
    node->KillTweens();
    Start("scale", Choose());
}

Routine AnimalLinkPieceController::Choose()
{
    co_await node->ScaleTo(1.5f, 0.1f);
    co_await node->ScaleTo(1.1f, 0.2f);
    // Only the second tile passes, 0.3 seconds after its press, so both are named before the check
    // begins.
    if (page->lockOther && page->firstItem != node) {
        page->lastItem = node;
        page->CheckTwoItem();
    }
}

Routine AnimalLinkPieceController::Settle()
{
    co_await node->ScaleTo(1.4f, 0.08f);
    co_await node->ScaleTo(1.f, 0.08f);
    uIDepth->SetOrder(SortingLayer::GameUI, 10);
}

} // namespace game
