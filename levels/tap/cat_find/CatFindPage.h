#pragma once

#include "toolkit/search/NormalSearchFindableTemplate.h"
#include "toolkit/search/NormalSearchPageTemplate.h"
#include "toolkit/search/NormalSearchViewerTemplate.h"

namespace game {

/// An attic storeroom at dusk, where four cats and six things hide among the boxes, jars and plants. The detective
/// tune plays for as long as the level is open.
class CatFindPage : public NormalSearchPageTemplate {
protected:
    void OnStart() override;
    void OnExit() override;
};

/// The level's search board.
class CatFindViewer : public NormalSearchViewerTemplate {};

/// A cat or a thing to find. Its name names its slot and chooses its sound; its slot's tick pops up when it arrives.
class CatFindFindable : public NormalSearchFindableTemplate {
protected:
    void OnClick() override;
    void OnMoveAnimEnd() override;
};

} // namespace game
