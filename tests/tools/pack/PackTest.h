#pragma once

#include "engine/assets/BundleSource.h"
#include "tests/support/SceneTest.h"
#include "tools/pack/pipeline/Pack.h"

namespace pack {

/// A test with a source tree of one level, whose sheet and template it fills in.
class PackTest : public engine::SceneTest {
protected:
    PackTest();
    ~PackTest() override;

    void Write(const std::string& file, const std::string& text);
    /// The markup starts on line 2 of the level's art.svg.
    void Draw(const std::string& markup);
    /// The text starts on line 3 of the level's level.yaml.
    void Describe(const std::string& yaml);

    /// The refusal, with paths from the tree's root; empty if there is none.
    std::string TryPack();
    /// Packs the tree and creates the level from its bundles, on a canvas of one unit per pixel.
    engine::Ref<engine::Node> Open();
    std::string ReadText(const std::string& path);

    std::string folder;
    PackOptions options;
    std::optional<engine::BundleSource> bundles;
};

/// The level's page, with a field of each kind that the packer converts or checks.
struct ProbePage : engine::Component {
    engine::Vec2 point;
    std::vector<engine::Vec2> points;
    engine::Ref<engine::Node> other;
    std::string clip;

    void Describe(engine::Fields& fields) override;
};

} // namespace pack
