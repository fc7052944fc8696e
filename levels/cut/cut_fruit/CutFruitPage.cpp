/*
 * Runs a level in which quick slashes break one layer after another. OnUpdate moves the trail's
 * node to the finger, and the CutLitMono added to that node times and measures each pass through a
 * trigger collider. A pass that is fast and long enough calls Cut, which counts it; once cutCount
 * is reached, ChangeNext breaks currentObj and Burst hands over to the next layer. The centre ends
 * the chain and leads to Win.
 */
#include "levels/cut/cut_fruit/CutFruitPage.h"

#include "engine/core/Random.h"
#include "engine/effects/Fracture.h"
#include "engine/input/Input.h"

namespace game {
namespace {

/// How many valid slashes a layer takes, both ends included.
constexpr int leastCuts = 25;
constexpr int mostCuts = 39;
/// A slash counts only if it passes through in less than this.
constexpr float slashSeconds = 0.3f;
/// The trail's depth, in front of the coconut.
constexpr float trailZ = -4;
/// What breaking leaves: fragments that last so long and fall so fast.
constexpr float fragmentSeconds = 3;
constexpr float fragmentGravity = 3;

int CutCount()
{
    return Random::Int(leastCuts, mostCuts + 1);
}

} // namespace

REGISTER_COMPONENT(CutFruitPage);
[[maybe_unused]] static const bool isCutLitMonoRegistered =
    RegisterComponent("CutFruitCutLitMono", &MakeComponent<CutFruitPage::CutLitMono>);

void CutFruitPage::OnCreate()
{
    brown = node->Find("brown");
    yellow = node->Find("yellow");
    white = node->Find("white");
    center = node->Find("center");
    monkey = node->Find("monkey");
    litSa = node->Get<Skeleton>("spine_Lit");
    tr = node->Get<Trail>("cutLit");
    ps = node->Get<ParticleEmitter>("psBrown");
    currentObj = brown;
    cutCount = CutCount();
}

void CutFruitPage::OnStart()
{
    tr->node->Add<CutLitMono>();
}

void CutFruitPage::OnUpdate()
{
    if (IsGameLevelPaused())
        return;
    const Vec3 at(Input::WorldPosition(), trailZ);
    if (Input::WasPressed()) {
        // The node moves to the finger before the trail is switched on, so that no streak is drawn
        // from where the last stroke ended.
        tr->node->SetPosition(at);
        tr->SetEnabled(true);
    } else if (Input::IsHeld()) {
        tr->node->SetPosition(at);
    } else if (Input::WasReleased()) {
        tr->SetEnabled(false);
    }
}

void CutFruitPage::Cut()
{
    if (ps)
        ps->Play();
    litSa->node->SetActive(true);
    litSa->node->SetPosition(Vec3(Random::Int(-1, 1), Random::Int(-1, 1), trailZ));
    litSa->node->SetAngles({0, 0, static_cast<float>(Random::Int(0, 360))});
    litSa->ClearTrack();
    litSa->Play("animation")->onComplete.Add(this, [this] { litSa->node->SetActive(false); });
    Audio().PlayEFF("jida");
    Vibrate(10, 0, 1, 1);
    ++currentCount;
    if (!currentObj)
        return;
    currentObj->KillTweens();
    // One pass must not count twice.
    const Ref<Collider2D> blade = tr->node->Get<Collider2D>();
    blade->SetEnabled(false);
    After(0.06f, [blade] {
        if (blade)
            blade->SetEnabled(true);
    });
    // Held apart from currentObj, which ChangeNext may already have moved on to the next layer
    // when the first tween completes.
    const Ref<Node> layer = currentObj;
    layer->ScaleTo(1.06f, 0.05f).OnComplete(this, [layer] {
        if (layer)
            layer->ScaleTo(1, 0.05f);
    });
    if (currentCount >= cutCount)
        ChangeNext();
}

void CutFruitPage::ChangeNext()
{
    if (ps) {
        ps->Stop();
        ps->node->Destroy();
    }
    // The centre's branch leaves currentCount as it is, so a slash that still comes in after the
    // win gets here again and must not start a second ending.
    if (iswin)
        return;
    Audio().PlayEFF("zheduan");
    if (currentObj->name == "center") {
        iswin = true;
        for (const Ref<Node>& child : currentObj->Children())
            child->Destroy(fragmentSeconds);
        currentObj->Get<Fracture>()->Break(fragmentSeconds, fragmentGravity);
        Audio().PlayEFF("dongwulianliankanhou");
        const Ref<Skeleton> cheer = monkey->Get<Skeleton>();
        cheer->Play("animation", true)->timeScale = 1;
        After(1.3f, [this] { Win(); });
        return;
    }
    currentCount = 0;
    cutCount = CutCount();
    // The number is the slash length asked of the layer that comes next, not of the one that
    // breaks: brown begins with the 8 set in the header, then yellow asks 7, white 5 and center 2.
    if (currentObj->name == "brown")
        Burst(currentObj, yellow, "psYellow", 7);
    else if (currentObj->name == "yellow")
        Burst(currentObj, white, "psWhite", 5);
    else if (currentObj->name == "white")
        Burst(currentObj, center, "psCenter", 2);
    else
        currentObj->Get<Fracture>()->Break(fragmentSeconds, fragmentGravity);
}

void CutFruitPage::Burst(Ref<Node> layer, Ref<Node> next, const char* emitter, int distance)
{
    layer->Get<Fracture>()->Break(fragmentSeconds, fragmentGravity);
    currentObj = next;
    // The layer beneath takes slashes once it is uncovered.
    next->Get<Collider2D>()->SetEnabled(true);
    ps = node->Get<ParticleEmitter>(emitter);
    cutDis = distance;
}

void CutFruitPage::CutLitMono::OnCreate()
{
    page = node->GetAbove<CutFruitPage>();
}

void CutFruitPage::CutLitMono::OnUpdate()
{
    if (isCut)
        timer += Time::Delta();
}

void CutFruitPage::CutLitMono::OnTriggerBegin(const Contact2D&)
{
    timer = 0;
    isCut = true;
    enterPos = node->Position();
}

void CutFruitPage::CutLitMono::OnTriggerEnd(const Contact2D&)
{
    isCut = false;
    exitPos = node->Position();
    // Both limits are strict, and the length is the straight line from entry to exit. On brown, a
    // level pass from x = -5 to x = 4 in 0.2 s covers 9, more than 8, and counts; the same pass in
    // 0.4 s does not.
    if (timer < slashSeconds && Distance(enterPos, exitPos) > page->cutDis)
        page->Cut();
}

} // namespace game
