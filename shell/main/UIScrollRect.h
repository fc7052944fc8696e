#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/Framework.h"
#include "shell/main/UIPointScrollbar.h"

namespace game {

/// A scroll view that always comes to rest on a whole screen, and keeps the page dots in step.
class UIScrollRect : public ScrollView, public IController {
public:
    Ref<UIPointScrollbar> PointScrollbar;
    /// Also when it is sent to the screen that it already shows.
    Signal<int> OnPageIndexChanged;

    int pointIndex() const { return pageIndex; }
    /// Sizes the content and the dots, and stays on the same screen if that is still there.
    void SetPageCount(int count);
    void ToPageByIndex(int index);
    void ToPageByIndexNotAnim(int index);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    /// Returns the scroll position of the screen.
    float SelectPage(int index);

    int pageIndex = 0;
    Vec2 startMousePos;
    double dragStartTime = 0;
};

} // namespace game
