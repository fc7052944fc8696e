#pragma once

#include "engine/input/Handlers.h"
#include "engine/render/Sprite.h"
#include "framework/Framework.h"
#include "toolkit/search/NormalSearchFindableTemplate.h"
#include "toolkit/search/NormalSearchPageTemplate.h"
#include "toolkit/search/NormalSearchViewerTemplate.h"

namespace game {

/// A living room with eight things to find. Three of them lie behind a pile of books, a photo frame and a rug's
/// corner, which must be moved first.
class LivingroomSearchPage : public NormalSearchPageTemplate {};

/// The level's own search board.
class LivingroomSearchViewer : public NormalSearchViewerTemplate {};

/// A thing to find, with the sound it makes when it is picked up.
class LivingroomSearchFindable : public NormalSearchFindableTemplate {
public:
    std::string sfxName;

    void Describe(Fields& fields) override;

protected:
    void OnClick() override;
    void OnMoveAnimEnd() override;
};

/// Something in the way. The books and the photo answer a tap on their picture; the rug answers the release of a press
/// on its collider, and folds its corner back.
class LivingroomSearchObstacle : public NormalSearchObstacleTemplate,
                                 public ClickHandler,
                                 public ColliderPointerHandler {
public:
    std::string sfxName;
    /// A picture that answers taps, rather than a collider.
    bool needUICheck = true;
    /// The rug's folded corner.
    SpritePtr carpetSpr;

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& eventData) override;
    void OnColliderRelease(const PointerEvent& eventData) override;

protected:
    void OnCreate() override;

private:
    bool IsIgnoring() const;

    Ref<LivingroomSearchPage> page;
};

} // namespace game
