/*
 * Renders meshes and reads single pixels back to check shading, depth, blending, smooth edges and
 * the order in which a folded grid is drawn. The tests change meshes in place and must call Shoot
 * again before At, which reads the last shot.
 */
#include "engine/render/MeshView.h"
#include "tests/engine/render/RenderTest.h"

namespace engine {
namespace {

class MeshTest : public RenderTest {
protected:
    /// A square of four world units about its node.
    Ref<MeshView> AddSquare(Color color, Vec3 angles)
    {
        const auto view = root->AddChild("square")->Add<MeshView>();
        view->mesh = Mesh::Grid(3, 3, {4, 4});
        for (Vec3& vertex : view->mesh.vertices)
            vertex -= Vec3(2, 2, 0);
        view->mesh.RecalculateNormals();
        view->surface = {.color = color, .lit = true};
        view->node->SetAngles(angles);
        return view;
    }
};

TEST_F(MeshTest, LitMeshesAreShadedAndHideEachOtherByDepth)
{
    AddSquare(red, {0, -45, 0});
    const auto other = AddSquare(green, {0, 45, 0});
    AddImage(canvas, blue, {400, 40});
    Shoot();
    // The squares cross at their nodes, so each is in front on one side. Both points lie at y 100,
    // clear of the blue strip, which reaches only to 20.
    const Color left = At(-80, 100), right = At(80, 100);
    EXPECT_GT(right.g, 0.9f) << "the side that faces the light";
    EXPECT_NEAR(left.r, 0.7f, 0.15f) << "the side in the shade";
    EXPECT_EQ(left.g + right.r, 0);
    EXPECT_THAT(At(80, 0), Looks(blue));

    other->surface.color.a = 0.5f;
    Shoot();
    EXPECT_THAT(At(-80, 100), Looks(left));
    // Half of the green mixes with half of the red behind it: shades of 1 and 0.7 would give 0.5
    // green and 0.35 red.
    EXPECT_THAT(At(80, 100), Looks(Color{left.r / 2, right.g / 2, 0}));

    AddImage(canvas, blue, {900, 900});
    other->surface.color.a = 1;
    other->node->SetParent(canvas);
    Shoot();
    EXPECT_THAT(At(80, 100), Looks(right)) << "on a canvas the order of the tree holds";
}

TEST_F(MeshTest, RewrittenVerticesShowAndSlantingEdgesAreSmooth)
{
    const auto view = AddSquare(white, {});
    view->surface.lit = false;
    view->mesh.vertices.back().x = 5;
    AddImage(canvas, white, {400, 400}, {0, 800})->node->SetAngle(10);
    Shoot();
    EXPECT_THAT(At(350, 180), Looks(white));

    // Counts pixels between black and white along an edge; a hard edge would give none.
    const auto greysAlong = [&](float y) {
        int count = 0;
        for (float x = 150; x < 500; x += shrink)
            for (float row = y; row < y + 100; row += shrink)
                count += At(x, row).r > 0.2f && At(x, row).r < 0.8f;
        return count;
    };
    EXPECT_GT(greysAlong(50), 10);
    EXPECT_GT(greysAlong(750), 10);
}

TEST_F(MeshTest, RowsThatAShaderFoldsOverThoseBelowAreDrawnInFront)
{
    // The upper half of a grid of three columns, folded down and slanting aside, so over the next column too.
    const auto view = canvas->AddChild("sheet")->Add<MeshView>();
    view->mesh = Mesh::Grid(4, 3, {600, 400});
    for (Vec3& vertex : view->mesh.vertices)
        vertex -= Vec3(300, 200, 0);
    view->surface.color = white;
    view->material.shader = std::make_shared<Shader>(Shader{R"(
#ifdef VERTEX
vec3 Deform(vec3 position, vec2 uv) { return uv.y > 0.5 ? vec3(position.x + 100.0, -position.y, 0.0) : position; }
#endif
#ifdef FRAGMENT
vec4 Shade(vec2 uv) { return uv.y > 0.5 ? vec4(1.0, 0.0, 0.0, 1.0) : vec4(0.0, 1.0, 0.0, 1.0); }
#endif
)"});
    Shoot();
    EXPECT_THAT(At(-150, -100), Looks(red));
    // At y -100 the fold has slid 50 aside, so the first column's red covers x -250 to -50, over
    // the second column's green from -100. Drawing column by column would leave green here; going
    // row by row gives red.
    EXPECT_THAT(At(-80, -100), Looks(red)) << "the first column's fold lies under the second column";
    EXPECT_THAT(At(-150, 100), Looks(black));
}

} // namespace
} // namespace engine
