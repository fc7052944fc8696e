/*
 * Paints a disc pixel by pixel and shows it on an overlay canvas of its own, which is returned so
 * that destroying it removes the dot.
 */
#include "engine/input/FingerDot.h"

#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"

namespace engine {
namespace {

constexpr int diameter = 112;
constexpr float rimWidth = 12;

/// A dark disc with a light rim, which shows on any picture.
TexturePtr PaintDot()
{
    const Color disc = Color::Rgb(0x3D3547, 0.5f);
    const Color rim = Color().WithAlpha(0.95f);
    const auto texture = std::make_shared<Texture>(diameter, diameter);
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            // How many pixels the pixel's centre lies inside the edge, whose radius is 56 - 2 =
            // 54. It is negative outside, where the alpha becomes 0.
            const float inset = diameter / 2.f - 2 - Distance(Vec2(x, y) + 0.5f, Vec2(diameter / 2.f));
            const Color color = Lerp(rim, disc, inset - rimWidth);
            texture->SetPixel(x, y, color.WithAlpha(color.a * Clamp01(inset)));
        }
    return texture;
}

} // namespace

Ref<Node> ShowFingerDot(Vec2 position)
{
    const Ref<Node> canvas = AddOverlayCanvas("SecondFinger", Overlay::FingerDot);
    const Ref<Image> dot = canvas->AddChild("Dot")->Add<Image>();
    dot->sprite = Sprite::Of(PaintDot());
    // The dot must not take presses from what lies under it.
    dot->catchesPointer = false;
    dot->SetNativeSize();
    // Counted from the middle: on a screen 800 wide, x 500 becomes 100.
    dot->node->SetAnchoredPosition(position - Screen::size / 2.f);
    return canvas;
}

} // namespace engine
