#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

class NormalSearchViewerTemplate;

/// The base of a hidden-object level. A tap that finds nothing shows a cross; a full board wins.
/// The board is the child "SearchBoard/Scroll View".
class NormalSearchPageTemplate : public UILevel, public ClickHandler {
public:
    /// How many objects have reached their slots.
    int count = 0;

    Ref<NormalSearchViewerTemplate> Viewer() const { return viewer; }
    /// The cross is showing, and taps are ignored.
    bool IsFalsing() const { return isFalsing; }
    void CheckWin();

    void OnPointerClick(const PointerEvent& eventData) override;

protected:
    void OnCreate() override;

private:
    Routine PlayFalse(Vec2 pos);

    Ref<NormalSearchViewerTemplate> viewer;
    Ref<Node> falseObj;
    bool isFalsing = false;
};

} // namespace game
