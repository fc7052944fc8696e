/*
 * Pops kernels under the finger and wins once enough different ones are open. The page names the
 * kernels and gives each a controller at creation, then follows the finger in every update.
 * TriggerFunc leads to Bomb, which swaps the pictures, lets the kernel fall and reports to Check.
 * The toy UIPopcorn shares only the picture files: it flips between open and closed and tells the
 * page nothing.
 */
#include "levels/tap/popcorn/UIPopcornPage.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

// A prefix rather than a folder: the kind and a number follow it directly, as in
// img_popcornpage_open3.
const std::string spriteFolder = "atles/ui/page/check/popcornPage/img_popcornpage_";
constexpr float gravityOfAPopped = 9.8f;

} // namespace

REGISTER_COMPONENT(UIPopcornPage);
REGISTER_COMPONENT(PopcornController);
REGISTER_COMPONENT(UIPopcorn);

void UIPopcornPage::OnCreate()
{
    box = node->Find("box");
    itemArea = box->Find("itemArea");
    // Each kernel gets a name of its own, so that each counts once.
    int place = 0;
    for (const Ref<Node>& kernel : itemArea->Children()) {
        kernel->name = "item" + std::to_string(++place);
        kernel->Add<PopcornController>();
    }
    popcornList.clear();
}

void UIPopcornPage::OnUpdate()
{
    FollowFinger();
}

void UIPopcornPage::Check(const Ref<PopcornController>& kernel)
{
    const std::string& name = kernel->node->name;
    if (std::ranges::find(popcornList, name) == popcornList.end())
        popcornList.push_back(name);
    // Equality keeps a kernel popped after the win from winning again, since it makes the list 22
    // long.
    if (std::ssize(popcornList) == count)
        Win();
}

void PopcornController::OnCreate()
{
    if (!items[0])
        for (int n = 1; n <= looks; ++n) {
            const auto load = [n](const char* kind) {
                return Resources().Load<Sprite>(fmt::format("{}{}{}", spriteFolder, kind, n));
            };
            items[n - 1] = load("item");
            shadows[n - 1] = load("shadow");
            openItems[n - 1] = load("open");
            openShadows[n - 1] = load("openshadow");
        }
    popcornPage = node->GetAbove<UIPopcornPage>();
    popcornIcon = node->Get<Image>();
    shadowIcon = node->Get<Image>("shadow");
    // The upper bound is excluded, giving 0 to 4; one index for all four arrays keeps the open
    // picture matched to the closed one.
    Number = Random::Int(0, looks);
    popcornIcon->sprite = items[Number];
    shadowIcon->sprite = shadows[Number];
}

void PopcornController::Bomb()
{
    if (isBomb || IsGameLevelPaused())
        return;
    Vibrate(30, 0, 1, 1);
    isBomb = true;
    shadowIcon->sprite = openShadows[Number];
    popcornIcon->sprite = openItems[Number];
    // Has to come before the collider is fitted below, which reads this size.
    popcornIcon->SetNativeSize();

    node->KillTweens();
    node->SetScale(0.3f);
    node->RotateTo(Vec3(0, 0, static_cast<float>(Random::Int(-20, 20))), 0.3f);
    node->ScaleTo(0.6f, 0.3f).OnComplete(this, [this] {
        shadowIcon->SetNativeSize();
        node->ScaleTo(0.5f, 0.3f);
    });

    // A popped kernel no longer takes the pointer, leaving it to whatever lies beneath.
    popcornIcon->catchesPointer = false;
    shadowIcon->catchesPointer = false;
    if (const Ref<Collider2D> collider = node->Get<Collider2D>()) {
        const Vec2 size = popcornIcon->node->Size();
        // Half the shorter side, so an open picture of 120 by 90 gets a radius of 45.
        collider->circle = std::min(size.x, size.y) / 2;
        collider->SetEnabled(true);
    }
    if (const Ref<Body2D> body = node->Get<Body2D>())
        body->gravityScale = gravityOfAPopped;

    Audio().PlayEFF(fmt::format("baomihua{}", Random::Int(1, 4)));
    if (popcornPage)
        popcornPage->Check(this);
}

// The toy kernel

void UIPopcorn::OnCreate()
{
    const auto load = [](const char* kind) {
        return Resources().Load<Sprite>(fmt::format("{}{}3", spriteFolder, kind));
    };
    items = load("item");
    shadows = load("shadow");
    openItems = load("open");
    openShadows = load("openshadow");
    shadowIcon = node->Get<Image>();
    popcornIcon = node->Get<Image>("corn");
}

void UIPopcorn::OnPointerDown(const PointerEvent&)
{
    if (!UI().IsEnterGame)
        return;
    // A press during a bounce would otherwise leave the old scaling running against the new one.
    node->KillTweens();
    popcornIcon->node->KillTweens();
    if (isBomb)
        Back();
    else
        Bomb();
}

// Two steps of 0.15 seconds each: popping goes 0.15, 0.6, 0.5, and closing goes 1.5, 0.9, 1.
void UIPopcorn::Bounce(float from, float over, float to)
{
    node->SetScale(from);
    node->ScaleTo(over, 0.15f).OnComplete(this, [this, to] {
        node->ScaleTo(to, 0.15f).OnComplete(this, [this] { shadowIcon->SetNativeSize(); });
    });
}

void UIPopcorn::Bomb()
{
    Vibrate(30, 0, 1, 1);
    isBomb = true;
    shadowIcon->sprite = openShadows;
    popcornIcon->sprite = openItems;
    popcornIcon->SetNativeSize();
    Bounce(0.15f, 0.6f, 0.5f);
    Audio().StopEFF("baomihua");
    Audio().CheckEff("baomihua", 1, 1);
}

void UIPopcorn::Back()
{
    isBomb = false;
    shadowIcon->sprite = shadows;
    popcornIcon->sprite = items;
    shadowIcon->SetNativeSize();
    popcornIcon->SetNativeSize();
    Bounce(1.5f, 0.9f, 1);
}

} // namespace game
