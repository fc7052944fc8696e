/*
 * Gives each test a temporary source tree with one small level and the means to rewrite, pack and
 * load it. The constructor writes a complete level, so a test replaces only the files it is about.
 * TryPack packs the tree and makes the fresh bundles the asset source, which Open and ReadText
 * then read from.
 */
#include "tests/tools/pack/PackTest.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"
#include "tools/pack/common/Files.h"

#include <filesystem>
#include <unistd.h>

namespace pack {

using namespace engine;

// Registration puts the component into DescribeComponents, and so into the schema the constructor
// writes for the packer.
REGISTER_COMPONENT(ProbePage);

// The names given here are the keys a level may use under ProbePage. Clip marks a string as the
// name of a clip, which lets the packer refuse an unknown one.
void ProbePage::Describe(Fields& fields)
{
    fields("point", point);
    fields("points", points);
    fields("other", other);
    fields.Clip("clip", clip);
}

// The process id keeps test processes that run side by side apart. The options are built from
// folder, so it must stay declared before them.
PackTest::PackTest()
    : folder(testing::TempDir() + "pack" + std::to_string(getpid()) + "/"), options{.sources = folder,
                                                                                    .output = folder + "out",
                                                                                    .cache = folder + "cache",
                                                                                    .schema = folder + "schema",
                                                                                    .jobs = 2}
{
    Write("schema", DescribeComponents().ToJson());
    Write("levels/order.txt", "ProbePage\n");
    Draw("");
    Describe("");
}

PackTest::~PackTest()
{
    // The source points into the bundles member, so it is unset before that member is destroyed
    // and its files are deleted.
    SetAssetSource(nullptr);
    std::filesystem::remove_all(folder);
}

void PackTest::Write(const std::string& file, const std::string& text)
{
    ReplaceFile(folder + file, text);
}

void PackTest::Draw(const std::string& markup)
{
    // Every sheet gets an icon, right of the canvas where it covers nothing; the id icon is
    // therefore taken.
    Write("levels/tap/probe/art.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1440 3120'>\n" + markup +
              "<g id='icon' transform='translate(1600 0)'><rect width='300' height='300'/></g></svg>");
}

void PackTest::Describe(const std::string& yaml)
{
    Write("levels/tap/probe/level.yaml", "name: 试验\npage: ProbePage\n" + yaml);
}

std::string PackTest::TryPack()
try {
    Pack(options);
    // Reached only if Pack did not throw, so after a refusal the bundles of the last good pack
    // stay in use.
    SetAssetSource(&bundles.emplace(options.output));
    return "";
} catch (const std::exception& error) {
    const std::string refusal = error.what();
    return refusal.starts_with(folder) ? refusal.substr(folder.size()) : refusal;
}

Ref<Node> PackTest::Open()
{
    // A refusal becomes an exception, so that a test which expects a page fails with the packer's
    // own message.
    if (const std::string refusal = TryPack(); !refusal.empty())
        throw std::runtime_error(refusal);
    const Ref<Node> canvas = root->AddChild("canvas");
    canvas->SetSize({1440, 3120});
    return LoadAsset<Template>("prefabs/ui/page/ProbePage")->Create(canvas);
}

std::string PackTest::ReadText(const std::string& path)
{
    const AssetData text = ReadAsset("text", path).value();
    return {text.bytes.begin(), text.bytes.end()};
}

} // namespace pack
