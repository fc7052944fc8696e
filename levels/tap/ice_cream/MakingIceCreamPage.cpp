/*
 * Takes the machine through scoops, sweets and cherry, with the page's counters and flags as
 * shared state. TouchMono::OnUpdate makes scoops until `iceValue` is full; a new press then sets
 * `canSweet`, and the page's own OnUpdate sprays sweets. Each bone that catches one adds to
 * `sweetCount`, which in the end opens `canCherry`, stops the spraying and lets the next press
 * bring the win. Both updates use `generatorTimer`, but their opposite checks on `iceValue` keep
 * them to different phases.
 */
#include "levels/tap/ice_cream/MakingIceCreamPage.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

constexpr int scoopKinds = 3;
constexpr int sweetKinds = 4;
constexpr int fullCone = 55;
/// More than this many caught sweets open the cherry.
constexpr int sweetsForCherry = 55;
constexpr float scoopEvery = 0.1f;
constexpr float sweetEvery = 0.03f;
/// So that the first scoop or sweet of a press comes at once.
constexpr float timerAtRest = 0.3f;
constexpr float scoopPush = 30;
constexpr float sweetLife = 4;
constexpr float settleSeconds = 3;
/// Until then a scoop passes through the others that have just come out of the nozzle.
constexpr float nozzleSeconds = 0.4f;
/// World units.
constexpr float catchDistance = 10;
constexpr float cherryDelay = 1;
constexpr float pressedScale = 0.93f;

} // namespace

REGISTER_COMPONENT(MakingIceCreamPage);
REGISTER_COMPONENT(IceCreamController);
// The nested classes are registered by hand under plain names; the constant exists only so that
// the call runs during static initialisation.
[[maybe_unused]] static const bool isTouchMonoRegistered =
    RegisterComponent("MakingIceCreamTouchMono", &MakeComponent<MakingIceCreamPage::TouchMono>);
[[maybe_unused]] static const bool isBoneMonoRegistered =
    RegisterComponent("IceCreamBoneMono", &MakeComponent<IceCreamController::BoneMono>);

// The page

void MakingIceCreamPage::OnCreate()
{
    for (int i = 1; i <= scoopKinds; ++i)
        iceCreams.push_back(node->Find(fmt::format("Cream0{}", i)));
    for (int i = 1; i <= sweetKinds; ++i)
        sweets.push_back(node->Find(fmt::format("sweet0{}", i)));
    generator = node->Find("Generator");
    sweetGenerator = node->Find("SweetGenerator");
    cherry = node->Find("Cherry");
    node->Find("Touch")->Add<TouchMono>()->page = this;
}

void MakingIceCreamPage::OnUpdate()
{
    if (IsWin || !canSweet || canCherry || iceValue < fullCone)
        return;
    // Asks the input as a whole and not the button's `isDown`, so the sweets do not depend on the
    // finger staying on the button.
    if (!Input::IsHeld()) {
        generatorTimer = timerAtRest;
        return;
    }
    generatorTimer += Time::Delta();
    if (generatorTimer > sweetEvery) {
        GeneratorSweet();
        generatorTimer = 0;
    }
}

void MakingIceCreamPage::GeneratorIceCream()
{
    Audio().CheckEff("penqi");
    Vibrate(18, 0, 1, 0.4f);
    // The upper bound is excluded, so the kind is 0 to 2 and worth 1 to 3. The last scoop may
    // overshoot, as 54 + 3 = 57, and the checks against `fullCone` allow for that.
    const int kind = Random::Int(0, scoopKinds);
    iceValue += kind + 1;
    const Ref<Node> scoop = iceCreams[kind]->Copy(node);
    scoop->SetPosition(Vec3(Vec2(generator->Position()), scoop->Position().z));
    scoop->SetActive(true);
    Vec2 push = Random::InUnitCircle() * scoopPush;
    // An upward push is halved, so (10, 20) becomes (10, 10); sideways and downward ones keep
    // their strength.
    if (push.y > 0)
        push.y /= 2;
    scoop->Get<IceCreamController>()->AddFroce(push);
}

void MakingIceCreamPage::GeneratorSweet()
{
    Audio().CheckEff("suixueda");
    const Ref<Node> sweet = Random::Pick(sweets)->Copy(node);
    sweet->SetPosition(Vec3(Vec2(sweetGenerator->Position()), sweet->Position().z));
    sweet->SetAngle(static_cast<float>(Random::Int(0, 360)));
    sweet->SetActive(true);
    const float strength = static_cast<float>(Random::Int(5, 10));
    sweet->Get<Body2D>()->AddImpulse(Vec2(Random::Float(-0.8f, 0.8f), Random::Float(-1, -0.5f)) * strength);
    // The removal is a tween on the sweet, so that a bone that catches it cancels it by stopping its tweens.
    sweet->ScaleTo(sweet->Scale(), sweetLife).OnComplete(sweet, [sweet] { sweet->Destroy(); });
}

// The button

void MakingIceCreamPage::TouchMono::OnColliderPress(const PointerEvent&)
{
    if (IsGameLevelPaused())
        return;
    isDown = true;
    node->SetScale(pressedScale);
    // Set only by a press, so the hold that filled the cone brings no sweets until the button is
    // pressed anew.
    if (!page->canSweet && page->iceValue >= fullCone)
        page->canSweet = true;
    if (page->canCherry && !cherryIsOk) {
        cherryIsOk = true;
        Audio().PlayEFF("qipaoluoxia");
        Vibrate(20, 0, 1, 0.8f);
        page->cherry->SetActive(true);
        page->After(cherryDelay, [owner = page] { owner->Win(); });
    }
}

void MakingIceCreamPage::TouchMono::OnColliderRelease(const PointerEvent&)
{
    isDown = false;
    node->SetScale(1);
}

void MakingIceCreamPage::TouchMono::OnUpdate()
{
    if (page->IsWin)
        return;
    // Has to stand above the full-cone return: sweets come only once the cone is full, so below it
    // this check would not be reached in time.
    if (page->sweetCount > sweetsForCherry)
        page->canCherry = true;
    if (page->iceValue >= fullCone)
        return;
    if (!isDown) {
        page->generatorTimer = timerAtRest;
        return;
    }
    page->generatorTimer += Time::Delta();
    if (page->generatorTimer > scoopEvery) {
        page->GeneratorIceCream();
        page->generatorTimer = 0;
    }
}

// A scoop

void IceCreamController::OnCreate()
{
    bones = node->Children();
}

void IceCreamController::OnStart()
{
    for (const Ref<Node>& bone : bones)
        bone->Add<BoneMono>();
    After(nozzleSeconds, [this] {
        for (const Ref<Node>& bone : bones)
            bone->SetLayer("Default");
    });
    After(settleSeconds, [this] { SetStatic(); });
}

void IceCreamController::AddFroce(Vec2 force)
{
    for (const Ref<Node>& bone : bones)
        bone->Get<Body2D>()->AddImpulse(force);
}

void IceCreamController::SetStatic()
{
    // A static body no longer gives way, so the scoop keeps its shape under whatever lands on it
    // later.
    for (const Ref<Node>& bone : bones)
        bone->Get<Body2D>()->type = BodyType::Static;
}

void IceCreamController::BoneMono::OnCreate()
{
    page = node->GetAbove<MakingIceCreamPage>();
}

void IceCreamController::BoneMono::OnTriggerStay(const Contact2D& contact)
{
    if (isOk || !contact.ownCollider->isTrigger || contact.node->name.find("sweet") == std::string::npos)
        return;
    // The test is repeated while the contact lasts, because a sweet may touch the trigger from
    // farther off and come within reach later.
    if (Distance(Vec2(node->Position()), Vec2(contact.node->Position())) >= catchDistance)
        return;
    // One sweet to a bone, so the cherry needs at least 56 bones that have caught one.
    isOk = true;
    // Without its body the sweet stops falling and stays where it was caught.
    if (const Ref<Body2D> body = contact.node->Get<Body2D>())
        body->DestroyNow();
    contact.node->KillTweens();
    ++page->sweetCount;
    Vibrate(15, 0, 0.4f, 0.3f);
}

} // namespace game
