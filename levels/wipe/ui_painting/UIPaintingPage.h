#pragma once

#include <array>

#include "engine/input/Handlers.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"
#include "toolkit/peel/StickerComponent.h"

namespace game {

/// A primed wall framed by masking tape: the finger brushes the primer away to show the mural beneath, and once enough
/// is painted the tapes, now spattered, peel off one by one.
class UIPaintingPage : public UILevel, public PressHandler, public DragHandler {
public:
    SpritePtr brush;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Describe(Fields& fields) override;
    /// Shows the finished board as the level is won, however that comes about.
    void Win() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    /// Clears the primer under the brush, centred on a texel of the wall.
    void Paint(Vec2 screenPoint);
    /// Counts the cleared texels on a lattice, a few columns a frame, and ends the painting once there are enough.
    Routine CountTransparent();
    void OnEeaserEndEvent();
    void OnRatioValueChangedFunc(Ref<StickerComponent> com);
    void OnEndDragFunc();
    void OnStickerComplete(Ref<StickerComponent> com);

    Ref<Image> paintRawImg;
    TexturePtr activeTex;
    TexturePtr brushTex;
    /// Up, down, left and right, for the tapes, their faces and backs, and the pencil marks on them.
    std::array<Ref<StickerComponent>, 4> stickers;
    std::array<Ref<Node>, 4> edges;
    bool isPaintOk = false;
    bool isSFXBrushed = false;
    float lastRatio = 0;
    bool ischange = false;
    /// Seconds without a change of any tape's peel.
    float time = 0;
    /// Tapes that have flown off.
    int Count = 0;
    RoutineHandle counting;
};

} // namespace game
