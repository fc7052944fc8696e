/*
 * Fills one screen with level tiles or shows its lock instead. ShowLevels decides which slots are
 * visible and records their icon names; ApplyIcons turns the names into sprites, but only while
 * the icons are wanted. The two can come in either order, since each ends in ApplyIcons.
 */
#include "shell/screen/LevelScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/screen/PageLockController.h"

namespace game {
namespace {

const std::string iconFolder = "atles/ui/icon/";
constexpr int surpriseIconCount = 7;

/// A level that has not been passed keeps its own picture a secret.
std::string SurpriseIcon(int screen, int slot)
{
    // The result lies in 1 to 7 and is the same on each call: screen 0, slot 3 gives (3 * 1 + 1) %
    // 7 + 1 = 5.
    return "icon_random0" + std::to_string((slot * (screen + 1) + 1) % surpriseIconCount + 1);
}

} // namespace

REGISTER_COMPONENT(LevelScreen);

void LevelScreen::ShowLevels(int index, int passed)
{
    Lock()->SetActive(false);
    Slots()->SetActive(true);
    icons.clear();
    for (int s = 0; s < slotCount; ++s) {
        const int ordinal = slotCount * index + s + 1;
        const Ref<Node> slot = Slots()->Child(s);
        // With 25 levels passed, screen 1 shows ordinals 21 to 26, if that many exist. The shown
        // slots come first, so icons[s] belongs to slot s.
        slot->SetActive(ordinal <= std::min(passed + 1, Levels().levelDatas().Count()));
        if (!slot->IsActive())
            continue;

        check& level = Levels().levelDatas().At(ordinal - 1);
        const bool isNext = ordinal > passed;
        level.IsAvaliable |= ordinal == 1;
        icons.push_back(isNext ? SurpriseIcon(index, s) : level.Icon);
        slot->name = level.Page;
        slot->Get<Text>("Number")->text = std::to_string(ordinal);
        Signal<>& onClick = slot->Get<Button>()->onClick;
        // The tiles are filled again on later calls, and old listeners would choose the level more
        // than once.
        onClick.Clear();
        onClick.Add(this, [this, ordinal] { onLevelChosen(ordinal); });
        // IsShowed is set here, so a newly reached level pops in once.
        if (isNext && !std::exchange(level.IsShowed, true))
            PopIn(slot);
    }
    ApplyIcons();
}

void LevelScreen::ShowLock(int index)
{
    Slots()->SetActive(false);
    Lock()->SetActive(true);
    Lock()->Get<PageLockController>()->SetPageIndex(index);
}

void LevelScreen::SetIconsLoaded(bool loaded)
{
    if (std::exchange(areIconsLoaded, loaded) != loaded)
        ApplyIcons();
}

void LevelScreen::ApplyIcons()
{
    for (int s = 0; s < slotCount; ++s) {
        const bool isNeeded = areIconsLoaded && s < std::ssize(icons);
        // Clearing the sprite also covers the hidden slots, which have no icon name.
        Slots()->Child(s)->Get<Image>()->sprite = isNeeded ? Resources().Load<Sprite>(iconFolder + icons[s]) : nullptr;
    }
}

void LevelScreen::PopIn(Ref<Node> slot)
{
    slot->SetScale(0);
    slot->ShakeRotation(0.2f, {Vec3(30)});
    slot->ScaleTo(1.3f, 0.2f).SetDelay(0.3f).OnComplete(this, [slot] {
        // The tile may pop in while the title or a level covers it; then it stays silent.
        if (UI().IsEnterGame && !Levels().IsInGameLevel())
            Audio().PlayEFF("RiseStar_01");
        slot->ScaleTo(1, 0.2f);
        slot->RotateTo(Vec3(0), 0.2f);
    });
}

} // namespace game
