/*
 * Matches keys in pairs: OnStart names each key after its place in the group, and two presses
 * match when these names are equal. lastButton holds the first press of a try and is emptied after
 * the second. Matched keys fill btns until the level is won, and a wrong pair empties it.
 */
#include "levels/arcade/button_pairs/UIButtonPage.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(UIButtonPage);

void UIButtonPage::OnCreate()
{
    group = node->Find("group");
}

void UIButtonPage::OnStart()
{
    for (const Ref<Node>& place : group->Children()) {
        const Ref<Node> first = place->Children().at(0);
        first->name = place->name;
        const Ref<Animator> sg = first->Get<Animator>();
        first->Get<Button>()->onClick.Add(this, [this, sg] { OnBtnClick(sg); });
    }
}

void UIButtonPage::OnBtnClick(const Ref<Animator>& sg)
{
    Audio().PlayEFF("anjiankala");
    Vibrate(15, 0, 0.8f, 0.8f);
    Log("{}", sg->node->name);
    if (!lastButton) {
        lastButton = sg;
        sg->Play("3");
        // A key that is down takes no clicks, so it cannot be matched with itself.
        sg->node->Get<Button>()->interactable = false;
        return;
    }
    if (sg->node->name == lastButton->node->name) {
        sg->node->Get<Button>()->interactable = false;
        sg->Play("3");
        CheckWin(sg->node, lastButton->node);
    } else {
        Fail();
        Audio().PlayEFF("cuowu");
        sg->node->ShakeRotation(0.5f, {.strength = Vec3(0.5f), .vibrato = 10, .randomness = 90});
    }
    lastButton = nullptr;
}

void UIButtonPage::Fail()
{
    for (const Ref<Node>& place : group->Children()) {
        const Ref<Node> first = place->Children().at(0);
        first->Get<Animator>()->Play("4");
        first->Get<Button>()->interactable = true;
    }
    // Pairs found earlier are lost too, as their keys have popped up again.
    btns = {};
}

void UIButtonPage::CheckWin(const Ref<Node>& btn1, const Ref<Node>& btn2)
{
    // The slot is the index of the key's place in the group, so it must stay below buttonCount;
    // at() throws otherwise.
    btns.at(btn1->Parent()->SiblingIndex()) = btn1;
    btns.at(btn2->Parent()->SiblingIndex()) = btn2;
    if (std::ranges::all_of(btns, [](const Ref<Node>& found) { return static_cast<bool>(found); }))
        Win();
}

} // namespace game
