#pragma once

#include "engine/skeleton/Animator.h"
#include "framework/Framework.h"

#include <array>

namespace game {

/// Twelve toy keys in six pairs: press two alike and both stay down; two that differ pop every key back up.
class UIButtonPage : public UILevel {
public:
    static constexpr int buttonCount = 12;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnBtnClick(const Ref<Animator>& sg);
    void Fail();
    void CheckWin(const Ref<Node>& btn1, const Ref<Node>& btn2);

    Ref<Node> group;
    Ref<Animator> lastButton;
    std::array<Ref<Node>, buttonCount> btns;
};

} // namespace game
