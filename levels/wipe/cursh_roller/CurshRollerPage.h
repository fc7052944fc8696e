#pragma once

#include "engine/input/Handlers.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/Framework.h"

namespace game {

/// A grey board and a paint roller: roll the flower pattern over nearly all of it.
class CurshRollerPage : public UILevel {};

/// Whether two colours are alike in hue and saturation, each within `tolerance`; brightness does not matter, and hue
/// is not taken round the circle.
bool AreColorsSimilarHSV(Color color1, Color color2, float tolerance);

/// The roller. Where it passes, the board takes the pattern's colours through the roller's stamp; each release counts
/// the board's patterned points.
class RollerController : public Controller, public PressHandler, public DragHandler {
public:
    /// The stamp, whose middle texel is the colour that the count looks for, and the pattern, as large as the board.
    SpritePtr brush;
    SpritePtr checkTex;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Describe(Fields& fields) override;
    /// One stamp with its middle at a texel of the board.
    void Paint(int px, int py);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine CountPatterned();

    Ref<CurshRollerPage> page;
    Ref<Node> rt;
    Ref<RawImage> rollerStripeRawImg;
    Ref<Image> boardRawImg;
    TexturePtr activeTex;
    TexturePtr brushTex;
    TexturePtr checkTexture;
    /// The pointer at the last drag step, in world units, for the drum's stripes.
    Vec2 lastPos;
    /// From the finger to the roller, in world units.
    Vec2 posDelta;
    bool isSFXBrushed = false;
    RoutineHandle counting;
};

} // namespace game
