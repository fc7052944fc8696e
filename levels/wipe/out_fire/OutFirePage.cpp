/*
 * Draws a random front of nine windows, lets the player hose its fires down and wins the level
 * once they are out. FireGenerateController turns the drawn plan into window copies and adds
 * FireMono to the fires and FireWindowMono to their windows. Water from NozzleController reaches a
 * fire through the emitter's hit callback, which shrinks the fire and at last destroys it. The
 * window then notices that its fire is gone and sets isOk, and the generator polls these flags
 * before it brings out the people and calls Win.
 */
#include "levels/wipe/out_fire/OutFirePage.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/drag/Reach.h"
#include "toolkit/helpers/UtilityHelper.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int mostFires = 4;
constexpr int mostPeople = 4;
constexpr float fireChance = 0.6f;
constexpr float personChance = 0.7f;
constexpr float fullFire = 0.8f;
// Added in each update below fullFire, so one hit of douse undoes ten updates of growth: 0.02 /
// 0.002.
constexpr float regrowth = 0.002f;
constexpr float douse = 0.02f;
constexpr float leastFire = 0.15f;
constexpr float peopleScale = 0.8f;
constexpr int hoseSegments = 30;

/// A window's own behaviour: it closes its shutters once its fire is gone.
class FireWindowMono : public Controller {
public:
    bool isOk = false;

private:
    void OnCreate() override { fire = node->Find("Fire"); }
    void OnUpdate() override
    {
        // The reference turns empty once Hit has destroyed the fire; isOk then keeps the shutters
        // from being started again.
        if (fire || isOk)
            return;
        isOk = true;
        for (const char* shutter : {"WinWindowTop", "WinWindowBottom"}) {
            const Ref<Node> part = node->Find(shutter);
            part->SetActive(true);
            const auto skeleton = part->Get<Skeleton>();
            skeleton->timeScale = 1;
            skeleton->Play("animation");
        }
    }

    Ref<Node> fire;
};

/// A fire grows back slowly.
class FireMono : public Controller {
    void OnUpdate() override
    {
        if (node->Scale().x < fullFire)
            node->SetScale(node->Scale() + Vec3(regrowth));
    }
};

// Drives the first skeleton in the node's subtree, so there must be one. A time scale of 0 holds
// the figure still until it is set to 1.
void Animate(const Ref<Node>& node, const std::string& animation, float timeScale)
{
    const auto skeleton = node->GetInSubtree<Skeleton>().at(0);
    skeleton->Play(animation, true);
    skeleton->timeScale = timeScale;
}

} // namespace

REGISTER_COMPONENT(OutFirePage);
REGISTER_COMPONENT(FireGenerateController);
REGISTER_COMPONENT(NozzleController);

FrontPlan FrontPlan::Draw()
{
    FrontPlan plan;
    int fires = 0;
    int persons = 0;
    for (int i = 0; i < 9; ++i) {
        // A front without any fire would be won before it is played: the last window burns if none does yet.
        const bool isLastChance = i == 8 && fires == 0;
        // A window that fails the fire roll, or comes after the fourth fire, goes on to the roll
        // for a person, so none gets both.
        if ((Random::Float() < fireChance && fires < mostFires) || isLastChance) {
            plan.burns[i] = true;
            ++fires;
        } else if (Random::Float() < personChance && persons < mostPeople) {
            plan.hasPerson[i] = true;
            ++persons;
        }
    }
    // At most four of the nine windows burn, so the search finds a free one and the index stays in
    // range.
    if (persons == 0)
        plan.hasPerson[std::ranges::find(plan.burns, false) - plan.burns.begin()] = true;
    return plan;
}

void FireGenerateController::Describe(Fields& fields)
{
    fields("windowPositions", windowPositions);
}

void FireGenerateController::OnStart()
{
    stopFireWindow = node->Find("StopFireWindow");
    fireWindow = node->Find("FireWindow");
    people = node->Find("People");
    page = node->GetAbove<OutFirePage>();
    const FrontPlan plan = FrontPlan::Draw();
    for (int i = 0; i < 9; ++i) {
        const Ref<Node> window = (plan.burns[i] ? fireWindow : stopFireWindow)->Copy(node);
        if (plan.burns[i]) {
            Animate(window, "animation", 1);
            window->Add<FireWindowMono>();
            window->Find("Fire")->Add<FireMono>();
        }
        // The scene must list at least nine positions, or at(i) throws.
        window->SetPosition(windowPositions.at(i)->Position());
        window->SetActive(true);
        windows.push_back(window);
        if (plan.hasPerson[i])
            PlacePerson(window);
    }
}

void FireGenerateController::PlacePerson(const Ref<Node>& window)
{
    const Ref<Node> person = people->Copy(window);
    person->SetActive(true);
    person->SetPosition(window->Find("PeoplePos")->Position());
    // Scale 0 keeps the person out of sight until OnUpdate grows them.
    person->SetScale(0);
    peoples.push_back(person);
    Animate(person, fmt::format("human{}", Random::Int(1, 3)), 0);
}

void FireGenerateController::OnUpdate()
{
    if (isWin) {
        Audio().StopEFF("huoxunhuan1");
        return;
    }
    Audio().CheckEff("huoxunhuan1");
    // Windows without a fire carry no FireWindowMono, so the name has to be tested before the
    // component is fetched. It is the name of a copy of fireWindow: were that node renamed,
    // burning windows would be skipped and the level won at once.
    for (const Ref<Node>& window : windows)
        if (window->name == "FireWindow(Clone)" && !window->Get<FireWindowMono>()->isOk)
            return;
    for (const Ref<Node>& person : peoples)
        person->ScaleTo(peopleScale, 0.6f).OnComplete(person, [person] {
            person->GetInSubtree<Skeleton>().at(0)->timeScale = 1;
        });
    // Set before the routine starts, so that later updates return early and the rescue runs once.
    // Win follows after 1.2 seconds, when the 0.6 seconds of growing are over.
    isWin = true;
    Start(Delay());
}

Routine FireGenerateController::Delay()
{
    co_await Seconds(0.5f);
    Audio().PlayEFF("thankyou");
    co_await Seconds(0.7f);
    page->Win();
}

void NozzleController::Describe(Fields& fields)
{
    fields("start", start);
    fields("laststart", laststart);
    fields("end", end);
}

void NozzleController::OnCreate()
{
    ps = node->GetInChildren<ParticleEmitter>().at(0);
    lr = node->Get<Line>();
    page = node->GetAbove<OutFirePage>();
    ps->Stop();
    ps->onHit.Add(this, [this](Ref<Node> other) { Hit(other); });
}

bool NozzleController::IsStopped() const
{
    return !page || page->IsWin || IsGameLevelPaused();
}

void NozzleController::OnColliderPress(const PointerEvent& event)
{
    if (IsStopped())
        return;
    ps->Play();
    // Keeps the gap between finger and nozzle, so the nozzle does not jump. With the nozzle at (5,
    // 3) and a press at (4, 1) the gap is (1, 2), and a drag to (6, 1) asks for (7, 3).
    posDelta = node->Position() - Vec3(event.WorldPosition(), 0);
}

void NozzleController::OnColliderDrag(const PointerEvent& event)
{
    if (IsStopped())
        return;
    const Vec2 to = Reach::Nearest(node, event.WorldPosition() + Vec2(posDelta));
    node->SetPosition(Vec3(to, node->Position().z));
}

void NozzleController::OnColliderRelease(const PointerEvent&)
{
    if (!IsStopped())
        ps->Stop();
}

void NozzleController::OnUpdate()
{
    // OnColliderRelease does nothing after the win, so a spray still held at that moment is
    // stopped here.
    if (page && page->IsWin)
        ps->Stop();
    RenderLine();
}

void NozzleController::RenderLine()
{
    lr->points = UtilityHelper::Bezier(laststart->Position(), start->Position(), end->Position(), hoseSegments);
}

void NozzleController::Hit(const Ref<Node>& other)
{
    // Regrowth aside, a fire at 0.8 shrinks for 32 hits, down to 0.16, and the 33rd destroys it.
    const float s = other->Scale().x - douse;
    if (s > leastFire) {
        Vibrate(10, 0.1f, 0.5f, 0.5f);
        other->SetScale(other->Scale() - Vec3(douse));
        Audio().CheckEff(fmt::format("miehuo{}", Random::Int(1, 3)));
    } else {
        other->Destroy();
    }
}

} // namespace game
