#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "framework/Framework.h"

namespace game {

/// Ten burrows in a garden: the burrowers pop up one or two at a time for a moment; strike each of them once.
class UIPobbetsPage : public UILevel {
    void OnCreate() override;
    void OnUpdate() override;
    void RandomOut();
    Routine Pop(int index);
    void Hit(int index);
    bool IsHittable(int index) const;
    void PlayOnce(const Ref<Node>& effect, const Ref<Node>& hole, Vec2 at, float timeScale);
    Routine Shake();

    Ref<Node> hitEffect;
    Ref<Node> hammer;
    std::vector<Ref<Node>> holeList;
    std::vector<Ref<Skeleton>> pobbetList;
    std::vector<Ref<Skeleton>> pobbetDeathList;
    std::vector<Ref<Button>> pobbetBtnList;
    std::vector<int> indexList;
    float timer = 0;
    bool isFirstGame = true;
};

} // namespace game
