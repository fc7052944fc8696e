#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

class NailPolishNailController;

/// A hand with five bare nails, and a polish brush: paint every nail.
class NailPolishPage : public UILevel {
public:
    /// A nail started a brush or finger pass since the stroke sound last looked.
    bool isSFXBrushed = false;
    /// The nails, in the child order of "BG".
    std::vector<Ref<NailPolishNailController>> nails;

    /// Paints the first nail under a world point, and now and then lets a drop fall there; false when no nail is there.
    bool Paint(Vec3 worldPos);
    void CheckWin();

protected:
    void OnCreate() override;
    void OnStart() override;
};

/// The polish brush, painting where its tip is.
class NailPolishBrushController : public Controller, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    Ref<NailPolishPage> page;
    Ref<Node> rt;
    /// The tip, shown only while it is over a nail.
    Ref<Node> head;
    /// From the finger to the brush, in world units.
    Vec2 posDelta;
};

/// One nail: its own copy of its picture takes the polish, and it is finished once nearly all of it has.
class NailPolishNailController : public Controller, public DragHandler {
public:
    bool isOK = false;

    /// A brush or finger pass at a texel of the nail.
    void Paint(Vec2 point);
    /// A falling drop's thin pass.
    void DropPaint(Vec2 point, float size);
    /// Lets a drop fall from a world point, unless one is falling or three have.
    void GenerateDrop(Vec3 position);
    /// Pulses a sparkle `times` times.
    void WinAnim(Ref<Image> par, float firstDelay, int times, bool isFirstDelay);

    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    /// Paints every paintable texel within `radius` of `point`, thirty columns a frame.
    Routine PaintPass(Vec2 point, float radius);
    void Finish();

    Ref<NailPolishPage> page;
    Ref<Node> rt;
    TexturePtr nailTexture;
    /// Texels that are not clear, and those painted so far.
    int allCount = 0;
    int coloredCount = 0;
    std::vector<Ref<Image>> pars;
    int dropCount = 0;
    Ref<Node> currentDrop;
};

/// A drop of polish that slides down its nail for a moment, leaving a thin trail, and shrinks away.
class DropMono : public Controller {
public:
    Ref<NailPolishNailController> nail;

protected:
    void OnStart() override { Start(Fall()); }

private:
    Routine Fall();
};

} // namespace game
