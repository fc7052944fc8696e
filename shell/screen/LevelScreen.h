#pragma once

#include "framework/Framework.h"

namespace game {

/// One screen of the main page: a cabinet with twenty level tiles, or with the lock that keeps them.
class LevelScreen : public Controller {
public:
    static constexpr int slotCount = 20;

    /// With the ordinal of the level whose tile was tapped.
    Callback<int> onLevelChosen;

    /// Shows the passed levels of screen `index` and the next one, and hides every other slot.
    void ShowLevels(int index, int passed);
    void ShowLock(int index);
    /// Only the screens near the view hold their pictures.
    void SetIconsLoaded(bool loaded);

private:
    Ref<Node> Slots() const { return node->Child(0); }
    Ref<Node> Lock() const { return node->Child(1); }
    void ApplyIcons();
    void PopIn(Ref<Node> slot);

    /// The picture of each shown slot.
    std::vector<std::string> icons;
    bool areIconsLoaded = false;
};

} // namespace game
