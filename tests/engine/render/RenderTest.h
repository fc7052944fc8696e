#pragma once

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "tests/support/SceneTest.h"

namespace engine {

inline constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, black{0, 0, 0}, white;

MATCHER_P(Looks, color, "")
{
    const Color miss = arg - color;
    *result_listener << "is " << arg.r << ' ' << arg.g << ' ' << arg.b;
    return std::max({std::abs(miss.r), std::abs(miss.g), std::abs(miss.b)}) < 0.03f;
}

/// A scene with a black background, a canvas, and a real renderer to look at it through.
class RenderTest : public SceneTest {
protected:
    static constexpr int shrink = 4;

    RenderTest()
    {
        camera->background = black;
        canvas->Add<Canvas>();
    }

    static Ref<Image> AddImage(Ref<Node> parent, Color color, Vec2 size, Vec2 position = {})
    {
        const Ref<Image> image = parent->AddChild("image")->Add<Image>();
        image->color = color;
        image->node->SetSize(size);
        image->node->SetAnchoredPosition(position);
        return image;
    }

    void Shoot() { shot = renderer.Capture(Screen::size / float(shrink)); }

    /// The last shot's colour, in canvas units from the middle of the screen.
    Color At(float x, float y) const
    {
        return shot->Pixel((Screen::width / 2 + x) / shrink, (Screen::height / 2 + y) / shrink);
    }

    Ref<Camera> camera = Camera::CreateMain(root);
    Ref<Node> canvas = root->AddChild("canvas");
    Renderer renderer;
    TexturePtr shot;
};

} // namespace engine
