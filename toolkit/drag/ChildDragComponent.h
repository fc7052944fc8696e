#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// The base of a level page that is won when all its pieces have been pulled off.
class dragbase : public UILevel {
public:
    /// Holds the pieces; the child "parnet" unless set.
    Ref<Node> parent;

    /// Wins when no child of `parent` is active.
    void CheckWin();
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
};

/// A piece of a dragbase page. It turns on its holder until it is pulled loose, and falls away when it is let go.
class ChildDragComponent : public Controller, public DragHandler {
public:
    /// The lowest and the highest angle while it holds on.
    Vec2 rotateRange{-30, 30};
    /// The pull, in pixels, beyond which it comes loose.
    float DragDistance = 30;

    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnStart() override;
    /// It comes loose.
    virtual void OnCanDrag();
    /// It has fallen off the screen.
    virtual void OnComplete();

    Ref<dragbase> page;

private:
    Vec2 beginPos;
    bool isFirst = true;
};

} // namespace game
