#pragma once

#include "framework/Framework.h"
#include "toolkit/search/NormalSearchFindableTemplate.h"
#include "toolkit/search/NormalSearchPageTemplate.h"
#include "toolkit/search/NormalSearchViewerTemplate.h"

namespace game {

/// A detective's desk strewn with papers, photos and clues; eight things on it are to be found, none behind anything
/// that must be moved first.
class ZhaonimeiPage : public NormalSearchPageTemplate {};

/// The level's own search board.
class ZhaonimeiViewer : public NormalSearchViewerTemplate {};

/// A thing on the desk. Its slot shows a tick when it lands.
class ZhaonimeiFindable : public NormalSearchFindableTemplate {
protected:
    void OnClick() override;
    void OnMoveAnimEnd() override;
};

} // namespace game
