/*
 * Ends the level once all items report isOk: the items are removed, the lid shrinks onto the case,
 * and the win is declared while particles are still flying. The items themselves add sound and
 * vibration to pressing, releasing and settling. The check can come again while the lid is
 * closing, so isClosing lets the sequence start just once.
 */
#include "levels/puzzle/organize_luggage_box/OrganizeLuggageBoxPage.h"

#include <map>

#include "engine/core/Random.h"
#include "engine/render/Drawable.h"

namespace game {
namespace {

constexpr float closeSeconds = 0.5f;
constexpr float burstSeconds = 0.1f;
/// Particles start this far above and below the middle of the case.
constexpr float rimHeight = 600;

} // namespace

REGISTER_COMPONENT(OrganizeLuggageBoxPage);
REGISTER_COMPONENT(OrganizeLuggageBoxItemController);

void OrganizeLuggageBoxPage::LevelCheckWin()
{
    const auto items = node->GetInChildren<OrganizeLuggageBoxItemController>();
    // A towel counts before it has settled, so its settling may end after the lid has set off.
    if (isClosing || !std::ranges::all_of(items, [](const auto& item) { return item->isOk; }))
        return;
    // The flag is not cleared again. A check that finds no items left would pass too, as all_of is
    // true for an empty list.
    isClosing = true;
    for (const auto& item : items)
        item->Destroy();
    Start(CloseLid());
}

Routine OrganizeLuggageBoxPage::CloseLid()
{
    // Such a towel also keeps the order that it was carried at.
    UIDepth::Of(capRt)->SetOrder(SortingLayer::GameUI, sortID + 1);
    capRt->Get<Drawable>()->FadeTo(1, 0.1f);
    co_await capRt->ScaleTo(1, closeSeconds).SetEase(Ease::InQuad);
    Audio().PlayEFF("guanxiangzi");
    // Runs beside this routine, so the win does not wait for the last particle.
    Start(Burst());
    Win();
}

Routine OrganizeLuggageBoxPage::Burst()
{
    // Measured in time, not in particles: at 0.02 s a frame it lasts about 5 frames and throws
    // about 10.
    for (float elapsed = 0; elapsed < burstSeconds; elapsed += Time::Delta()) {
        ThrowParticle(Vec2(Random::Int(-200, 200) - 300, rimHeight));
        ThrowParticle(Vec2(Random::Int(-400, 400), -rimHeight));
        co_await NextFrame();
    }
}

void OrganizeLuggageBoxPage::ThrowParticle(Vec2 from)
{
    const Ref<Node> particle = node->Find("Par0" + std::to_string(Random::Int(1, 4)))->Copy();
    particle->SetActive(true);
    particle->SetAnchoredPosition(from);
    // Flies straight away from the middle: from (0, 600) with a distance of 250 it ends at (0,
    // 850). The height is never 0, so there is always a direction to normalise.
    const Vec2 to = from + Normalized(from) * static_cast<float>(Random::Int(200, 300));
    particle->MoveTo(to, Random::Float(0.6f, 1), Space::Anchored).OnComplete(particle, [particle] {
        particle->Destroy();
    });
    particle->ScaleTo(Random::Float(1.8f, 2.5f), 0.6f);
    // The fade ends after 0.5 + 0.1 = 0.6 s, the shortest time that the move can take, so a
    // particle is invisible before it is destroyed.
    particle->Get<Drawable>()->FadeTo(0, 0.1f).SetDelay(0.5f);
}

void OrganizeLuggageBoxItemController::OnDown()
{
    Vibrate(15, 0, 0.8f, 0.8f);
    PlayOwnClip();
}

void OrganizeLuggageBoxItemController::OnUp(bool)
{
    Vibrate(15, 0, 0.8f, 0.4f);
    AcceptGroupSlot();
    PlayOwnClip();
}

void OrganizeLuggageBoxItemController::OnOk()
{
    Vibrate(15, 0, 1, 1);
}

void OrganizeLuggageBoxItemController::PlayOwnClip()
{
    static const std::map<std::string_view, std::vector<std::string>> clips{
        {"Item01", {"lingshidai"}},   {"Item02", {"jinshubeizi"}},    {"Item03", {"erjiyidong"}},
        {"Item04", {"bao1", "bao2"}}, {"Item05", {"yifu1", "yifu2"}}, {"Item06", {"bao1", "bao2"}},
        {"Item07", {"bao1", "bao2"}}, {"Item08", {"shuyeshasha"}},    {"Item09", {"yaoshi"}},
    };
    if (node->name.starts_with("Block"))
        Audio().PlayRandomEFF({"yifu1", "yifu2"});
    else if (const auto found = clips.find(node->name); found != clips.end())
        Audio().PlayRandomEFF(found->second);
}

} // namespace game
