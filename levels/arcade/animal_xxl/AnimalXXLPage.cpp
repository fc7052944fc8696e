/*
 * Moves tapped bubbles from the heap to the shelf, pops threes, and starts over when the shelf is
 * full. A release puts the bubble into animalList at once, which decides the order on the shelf,
 * while animalCache receives it only when its flight ends. Threes therefore leave animalList at
 * the tap, so that later bubbles get the right slots, but burst only when all three have arrived.
 * Losing sends the bubbles of heap and shelf through Restart and clears both lists together.
 */
#include "levels/arcade/animal_xxl/AnimalXXLPage.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/skeleton/Skeleton.h"

namespace game {
namespace {

constexpr int slotCount = 7;
// More than six means that all seven slots are taken.
constexpr int barLimit = 6;

/// How often each name occurs, and the names in the order in which they first occur.
struct Tally {
    std::map<std::string, int> counts;
    std::vector<std::string> order;

    explicit Tally(const std::vector<Ref<Node>>& bubbles)
    {
        // Looking up a new name inserts a zero, so just its first bubble adds to the order: Pig,
        // Chick, Pig gives the order Pig, Chick with counts 2 and 1.
        for (const Ref<Node>& bubble : bubbles)
            if (counts[bubble->name]++ == 0)
                order.push_back(bubble->name);
    }
};

/// Takes the first three bubbles of a name out of a list, and returns them with their places in it.
std::vector<std::pair<Ref<Node>, int>> TakeThree(std::vector<Ref<Node>>& bubbles, const std::string& name)
{
    std::vector<std::pair<Ref<Node>, int>> taken;
    // The index stays put after a removal, as the next bubble slides into its place. Three alike
    // at the front are thus all returned with place 0.
    for (int i = 0; i < static_cast<int>(bubbles.size()) && taken.size() < 3;) {
        if (bubbles[i]->name == name) {
            taken.emplace_back(bubbles[i], i);
            bubbles.erase(bubbles.begin() + i);
        } else {
            ++i;
        }
    }
    return taken;
}

} // namespace

REGISTER_COMPONENT(AnimalXXLPage);
REGISTER_COMPONENT(AnimalPieceController);

// The page

void AnimalXXLPage::OnCreate()
{
    underBar = node->Find("UnderBar");
    allAnimals = node->Find("Animals");
    booms = node->Find("Booms");
}

void AnimalXXLPage::OnStart()
{
    Start(DropIn());
}

Routine AnimalXXLPage::DropIn()
{
    for (const Ref<Node>& bubble : allAnimals->Children()) {
        bubble->SetActive(true);
        co_await NextFrame();
    }
}

Ref<Node> AnimalXXLPage::Slot(int index) const
{
    return underBar->Find("pos" + std::to_string(std::clamp(index, 0, slotCount - 1) + 1));
}

void AnimalXXLPage::MoveToSlot(Ref<AnimalPieceController> piece, Ref<Node> slot, float seconds)
{
    const Ref<Node> bubble = piece->node;
    if (piece->move.IsRunning()) {
        // A new target must not shorten a flight: with 0.2 seconds left and 0.1 asked for, it
        // takes 0.2. isArriving outlives the killed tween, so the new one still reports the
        // arrival.
        seconds = std::max(seconds, static_cast<float>(piece->moveEnds - Time::Now()));
        piece->move.Kill();
    }
    // Reparenting comes first, since the anchored (0, 0) below is measured from the slot. It also
    // takes the bubble out of allAnimals, which the win check counts.
    bubble->SetParent(slot);
    piece->moveEnds = Time::Now() + seconds;
    piece->move = bubble->MoveTo(Vec2(0, 0), seconds, Space::Anchored).OnComplete(this, [this, piece] {
        if (!piece->isArriving)
            return;
        piece->isArriving = false;
        animalCache.push_back(piece->node);
        EliminateAnimals();
    });
}

void AnimalXXLPage::AddAnimal(Ref<Node> animal)
{
    // Searching from the back finds the last of the kind, and base() points just behind it: a
    // Chick added to Chick, Pig gives Chick, Chick, Pig.
    const auto last = std::find_if(animalList.rbegin(), animalList.rend(),
                                   [&](const Ref<Node>& other) { return other->name == animal->name; });
    if (last == animalList.rend())
        animalList.push_back(animal);
    else
        animalList.insert(last.base(), animal);
    animal->RotateTo(0, 0.1f, Space::Local);
    animal->ScaleTo(0.65f, 0.3f);
    RefreshUnderBar(animal);
    // The slot is fixed before PreEliminate, which may take this very bubble off the list. A third
    // Chick behind two at the front still flies to pos3, although it is no longer listed.
    const int index = static_cast<int>(std::find(animalList.begin(), animalList.end(), animal) - animalList.begin());
    const Ref<Node> slot = Slot(index);
    PreEliminate();
    const Ref<AnimalPieceController> piece = animal->Get<AnimalPieceController>();
    piece->isArriving = true;
    MoveToSlot(piece, slot, 0.3f);
}

void AnimalXXLPage::RefreshUnderBar(Ref<Node> ignoreObj)
{
    for (int i = 0; i < static_cast<int>(animalList.size()); ++i) {
        const Ref<Node> bubble = animalList[i];
        Log("{}", bubble->name);
        if (bubble != ignoreObj)
            MoveToSlot(bubble->Get<AnimalPieceController>(), Slot(i), 0.1f);
    }
}

void AnimalXXLPage::PreEliminate()
{
    const Tally tally(animalList);
    for (const std::string& name : tally.order)
        if (tally.counts.at(name) >= 3)
            for (const auto& [bubble, index] : TakeThree(animalList, name))
                Log("预消除次数{}", index);
}

void AnimalXXLPage::EliminateAnimals()
{
    const Tally tally(animalCache);
    bool hasBurst = false;
    for (const std::string& name : tally.order) {
        if (tally.counts.at(name) < 3)
            continue;
        hasBurst = true;
        Vibrate(20, 0, 0.6f, 0.9f);
        for (const auto& [bubble, index] : TakeThree(animalCache, name)) {
            Audio().PlayEFF("qipaoxiaoshi");
            bubble->ScaleTo(0.f, 0.1f).OnComplete(this, [bubble] { bubble->SetActive(false); });
        }
        RefreshUnderBar({});
    }
    if (!hasBurst && static_cast<int>(animalCache.size()) > barLimit)
        GameFailed();
    if (allAnimals->ChildCount() == 0 && !IsWin)
        Win();
}

void AnimalXXLPage::GameFailed()
{
    if (isFailling)
        return;
    Failed();
    isFailling = true;
    Start(BurstAll());
}

Routine AnimalXXLPage::BurstAll()
{
    Audio().PlayEFF("cuowu");
    co_await Seconds(0.5f);
    std::vector<Ref<Node>> bursting = allAnimals->Children();
    for (const Ref<Node>& slot : underBar->Children())
        for (const Ref<Node>& bubble : slot->Children())
            if (bubble->IsActive())
                bursting.push_back(bubble);
    for (const Ref<Node>& bubble : bursting) {
        bubble->SetActive(false);
        Audio().PlayEFF("qipaobaozha");
        Vibrate(15, 0, 0.5f, 0.8f);
        PlayBoom(bubble->Position(), Vec3(0.6f));
        co_await Seconds(0.05f);
    }
    for (const Ref<Node>& bubble : allAnimals->Children())
        bubble->Get<AnimalPieceController>()->Restart();
    // Popped bubbles still hang hidden in their slots, so this brings them back too. Each Restart
    // moves child 0 to its old parent, which is what ends the loop.
    for (const Ref<Node>& slot : underBar->Children())
        while (slot->ChildCount() > 0)
            slot->Child(0)->Get<AnimalPieceController>()->Restart();
    animalList.clear();
    animalCache.clear();
    isFailling = false;
}

void AnimalXXLPage::PlayBoom(Vec3 position, Vec3 animScale)
{
    // The effects are used in turn, so booms needs at least one child; with three of them, the
    // fourth burst starts the first one again.
    if (boomIndex >= booms->ChildCount())
        boomIndex = 0;
    const Ref<Node> boom = booms->Child(boomIndex);
    boom->SetScale(animScale);
    boom->SetPosition(position);
    boom->SetActive(true);
    const Ref<Skeleton> skeleton = boom->Get<Skeleton>();
    skeleton->Reset();
    skeleton->Play("animation", false, 0)->onComplete.Add(this, [boom] { boom->SetActive(false); });
    ++boomIndex;
}

// A bubble

void AnimalPieceController::OnCreate()
{
    page = node->GetAbove<AnimalXXLPage>();
    originPosition = node->Position();
    originParent = node->Parent();
    coll = node->Get<Collider2D>();
    rb = node->Get<Body2D>();
}

bool AnimalPieceController::IsIgnored() const
{
    // The count is of animalList, so a seventh bubble still in flight already blocks an eighth
    // tap.
    return IsGameLevelPaused() || page->GetAnimalListCount() > barLimit || isOK || page->isFailling;
}

void AnimalPieceController::OnColliderPress(const PointerEvent&)
{
    if (IsIgnored())
        return;
    node->ScaleTo(1.2f, 0.1f);
}

void AnimalPieceController::OnColliderRelease(const PointerEvent&)
{
    if (IsIgnored())
        return;
    Audio().PlayEFF("paopaoda");
    Vibrate(18, 0, 0.5f, 0.4f);
    isOK = true;
    page->AddAnimal(node);
    UIDepth::Of(node)->SetOrder(SortingLayer::GameUI, 120);
    // On the shelf the bubble must neither push the heap nor be moved by physics.
    coll->isTrigger = true;
    rb->type = BodyType::Static;
}

void AnimalPieceController::Restart()
{
    // Tweens end first, or a leftover one would go on scaling or moving the restored bubble.
    node->KillTweens();
    move = {};
    isArriving = false;
    node->SetParent(originParent);
    node->SetPosition(originPosition);
    node->SetScale(1.f);
    node->SetAngle(0, Space::Local);
    isOK = false;
    coll->isTrigger = false;
    rb->type = BodyType::Dynamic;
    rb->velocity = {};
    rb->angularVelocity = 0;
    UIDepth::Of(node)->SetOrder(SortingLayer::GameUI, 50);
    node->SetActive(true);
}

} // namespace game
