#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "engine/tween/Tween.h"
#include "framework/Framework.h"

namespace game {

/// A sugar cookie with a star pressed into it. Each bit around the star that is tapped crumbles away; the last one
/// wins. A tap on the star breaks the cookie: the try fails, it slides out to the right and a fresh one slides in.
class UISugarCookiesPage : public UILevel, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;

    /// Notes the win to come when no bit but `obj` is left, after which every tap is ignored.
    void CheckWin(Ref<Node> obj);
    /// Wins when no bit is left.
    void CheckWin();
    /// Fails the try and replaces the cookie.
    void ReStart();

protected:
    void OnCreate() override;

private:
    void TakeAway(Ref<Node> chip);
    void BreakStar(Ref<Node> star);
    /// Once the broken cookie is off the screen.
    void Refresh();

    Ref<Node> chipNode;
    bool willWin = false;
    bool isRestart = false;
    /// The bits crumbling away, which the refresh must not leave running on the fresh cookie.
    std::vector<Tween> crumbling;
};

} // namespace game
