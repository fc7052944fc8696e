#pragma once

#include <array>

#include "engine/input/Handlers.h"
#include "engine/render/Sprite.h"
#include "framework/Framework.h"

namespace engine {
class Image;
}

namespace game {

/// A mosaic of a lighthouse set in a wall; part of its lower right has been laid wrong. A tap on a tile, or a finger
/// swept across tiles, moves each on to its next colour; the mosaic is done when every tile shows its own.
class UIMosaicPage : public UILevel {
public:
    /// "mosaicNode", whose children are the tiles.
    Ref<Node> parentNode;
    /// The mouse button or the first finger is down.
    bool IsDown = false;

    void CheckWin();

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Something in the field that changes when it is pressed, or when a held finger comes onto it.
class DragTriggerComponent : public Controller, public PressHandler, public HoverHandler {
public:
    /// For a plain trigger: what it shows and plays once triggered, and whether the page shakes.
    SpritePtr tirggerSprite;
    std::string tirggerSound;
    bool IsShake = false;
    /// Done.
    bool isTrigger = false;
    Ref<UIMosaicPage> page;
    Ref<Image> image;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    virtual void TriggerFunc();
};

/// A tile, named after the colour it should show. Only those in rows 9 to 26 and columns 5 to 9 can change; they go
/// round blue, yellow, black.
class MosaicController : public DragTriggerComponent {
public:
    std::array<SpritePtr, 3> sprites;
    bool canClick = true;

protected:
    void OnCreate() override;
    void OnStart() override;
    void TriggerFunc() override;
};

} // namespace game
