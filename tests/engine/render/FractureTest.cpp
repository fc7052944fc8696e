/*
 * Breaks a half green, half red sprite and checks through rendered pixels and the number of
 * physics bodies that its fragments start as the whole picture, move away from it and are gone
 * soon after.
 */
#include "engine/effects/Fracture.h"

#include "engine/physics2d/Physics2D.h"
#include "engine/render/SpriteView.h"
#include "tests/engine/render/RenderTest.h"

namespace engine {
namespace {

using FractureTest = RenderTest;

TEST_F(FractureTest, FragmentsMakeUpThePictureThenFlyApartAndVanish)
{
    const auto texture = std::make_shared<Texture>(400, 400, red);
    const std::vector leftHalf(200 * 400, Texel::From(green));
    texture->Write({0, 0, 200, 400}, leftHalf.data());
    const Ref<SpriteView> view = root->AddChild("nut")->Add<SpriteView>();
    view->sprite = Sprite::Of(texture);
    view->node->SetPosition(Vec2(1, 0));
    // The quarter turn carries the texture's left half to the bottom, so green is looked for at
    // negative y.
    view->node->SetAngle(90);
    view->node->Add<Fracture>()->Break(1, 0);
    Shoot();
    for (int x = -90; x < 300; x += 20) {
        for (int y = 10; y < 200; y += 20) {
            ASSERT_THAT(At(x, y), Looks(red));
            ASSERT_THAT(At(x, -y), Looks(green));
        }
    }

    RunSeconds(0.9f);
    Shoot();
    EXPECT_FALSE(view);
    EXPECT_EQ(Physics2D::BodyCount(), 12);
    EXPECT_THAT(At(100, 0), Looks(black));
    RunSeconds(0.2f);
    EXPECT_EQ(Physics2D::BodyCount(), 0);
}

} // namespace
} // namespace engine
