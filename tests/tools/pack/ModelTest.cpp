/*
 * Packs models described in YAML and checks them in two ways: by the volume and closedness of
 * their meshes, and by the colours in a small rendered picture. The rendering tests open a world
 * level, change one view through its ModelView, create the main camera and only then capture. The
 * capture is 144 by 312 pixels for a page of 14.4 by 31.2 units, so ten pixels make one unit, and
 * sample points are counted from the picture's middle.
 */
#include "engine/render/Camera.h"
#include "engine/render/ModelView.h"
#include "engine/render/Renderer.h"
#include "tests/tools/pack/PackTest.h"

namespace pack {
namespace {

using namespace engine;

/// Negative when the triangles face inward.
float VolumeOf(const Mesh& mesh)
{
    // Adds up the signed volumes of the tetrahedra between the origin and each triangle. For a
    // closed mesh the parts outside it cancel, so the origin may lie anywhere; the index count
    // must be a multiple of three.
    float volume = 0;
    for (std::size_t at = 0; at < mesh.triangles.size(); at += 3) {
        const auto corner = [&](int which) { return mesh.vertices[mesh.triangles[at + which]]; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(PackTest, EveryShapeOfAModelIsClosedFacesOutwardAndHasItsVolume)
{
    Draw(R"(<g id="corner"><path d="M100 100h100v200h200v100H100z"/></g>)");
    Describe(R"(
models:
  all:
    - {box: [100, 200, 300]}
    - {box: [100, 200, 300], round: 10, rotation: [10, 20, 30], pos: [50, 0, 0]}
    - {sphere: 100, scale: [1, 2, 1]}
    - {cylinder: [100, 200], round: 10}
    - {lathe: [[0, 0], [100, 0], [0, 300]]}
    - {extrude: corner, depth: 100, round: 8}
    - {extrude: [[0, 0], [0, 200], [200, 0]], depth: 100}
    - {tube: [[0, 0, 0], [0, 100, 0], [0, 200, 10]], radius: 100}
    - {petal: [100, 300], depth: 10}
ModelView: {model: all}
)");
    // In units of 100, in the order of the list above. The sphere's 100 is a radius: 4/3 * pi,
    // doubled by the scale, is pi * 8/3. The corner is a column of 1 by 3 and a foot of 2 by 1, so
    // 5 at depth 1.
    const float volumes[] = {6, 6, pi * 8 / 3, pi * 2, pi, 5, 2, pi * 2, 0.1255f};
    const auto& parts = Open()->Get<ModelView>()->model->parts;
    ASSERT_EQ(parts.size(), std::size(volumes));
    for (std::size_t at = 0; at < parts.size(); ++at) {
        EXPECT_FALSE(parts[at].edges.isOpen) << at;
        // A ratio near 1 also proves the sign, so an inward-facing shape fails. The 4 percent
        // leave room for rounded edges and for flat facets on curved shapes.
        EXPECT_NEAR(VolumeOf(parts[at].mesh) / volumes[at], 1, 0.04f) << at;
    }

    // Two of the three points coincide, so the outline encloses no area.
    Describe("models: {bad: {extrude: [[0, 0], [0, 0], [9, 9]], depth: 5}}");
    EXPECT_THAT(TryPack(), testing::HasSubstr("level.yaml:3"));
}

TEST_F(PackTest, AnExtrudedSpriteWearsItsPictureAndEachViewHasItsOwnColours)
{
    // The red square is the upper left quarter of the tile, so a picture put on upside down or
    // mirrored would change the letters expected below.
    Draw(R"(<g id="tile"><rect width="400" height="400" fill="blue"/><rect width="200" height="200" fill="red"/></g>)");
    Describe(R"(
world: true
models:
  tile: {extrude: tile, depth: 100, gloss: 0}
  lamp: {name: bulb, sphere: 100, color: "#FF0000"}
children:
  - {name: tile, ModelView: {model: tile}}
  - {name: first, pos: [0, 800, 0], ModelView: {model: lamp}}
  - {name: second, pos: [0, -800, 0], ModelView: {model: lamp}}
)");
    // Both lamps show the same model; recolouring the bulb in one view must leave the other red.
    Open()->Get<ModelView>("first")->Part("bulb").surface.color = {0, 1, 0};
    Camera::CreateMain(root);
    const TexturePtr shot = Renderer().Capture({144, 312});
    const auto strongest = [&](int x, int y) {
        // The tile reaches 20 pixels each way from the middle, so samples at 10 fall inside its
        // quarters; the lamps stand 8 units, or 80 pixels, above and below.
        const Color color = shot->Pixel(72 + x, 156 + y);
        return color.r > 0.7f ? 'r' : color.g > 0.7f ? 'g' : color.b > 0.7f ? 'b' : '?';
    };
    EXPECT_EQ((std::string{strongest(-10, 10), strongest(10, 10), strongest(-10, -10)}), "rbb");
    EXPECT_EQ((std::string{strongest(0, 80), strongest(0, -80)}), "gr");
}

TEST_F(PackTest, AModelIsBentByTheVertexShaderOfItsMaterialAndEachViewBendsAlone)
{
    Write("levels/tap/probe/bend.glsl", R"(
uniform float _MoveX;
#ifdef VERTEX
vec3 Deform(vec3 position, vec2 uv)
{
    position.x += _MoveX * position.y * position.y;
    return position;
}
#endif
)");
    // Both views share the model and the shader, and only the uniform set on the first view's
    // material may tell them apart.
    Describe(R"(
world: true
models:
  petal: {petal: [300, 800], color: "#FF0000"}
children:
  - {name: bent, pos: [-300, -400, 0], ModelView: {model: petal, material: {shader: bend}}}
  - {name: still, pos: [300, -400, 0], ModelView: {model: petal, material: {shader: bend}}}
)");
    const Ref<Node> page = Open();
    // The shift grows with the square of the height: nothing at the base, 0.05 * 8 * 8 = 3.2 units
    // at the tip.
    page->Get<ModelView>("bent")->material.Set("_MoveX", 0.05f);
    Camera::CreateMain(root);
    const TexturePtr shot = Renderer().Capture({144, 312});
    // Ten pixels to a world unit; the petals stand from four units below the middle, three units either side of it.
    const auto isPetal = [&](int x, int y) { return shot->Pixel(72 + x, 156 + y).g < 0.5f; };
    // The base stays; the tip of the bent one has gone three units to the right.
    EXPECT_TRUE(isPetal(-30, -30));
    // An unbent tip would be here, as it is for the other petal at (30, 34).
    EXPECT_FALSE(isPetal(-30, 34));
    EXPECT_TRUE(isPetal(2, 34));
    EXPECT_TRUE(isPetal(30, -30));
    EXPECT_TRUE(isPetal(30, 34));
}

} // namespace
} // namespace pack
