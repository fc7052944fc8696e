/*
 * Tests that BundleSource finds the right asset in a bundle and gives nothing from a damaged one.
 * The fixture builds an intact bundle in memory, SourceOf writes it or an altered copy to a
 * temporary folder, and Text flattens what Read returns into one string to compare.
 */
#include "engine/assets/BundleSource.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace engine {
namespace {

class BundleTest : public testing::Test {
protected:
    BundleTest()
    {
        std::filesystem::create_directories(folder);
        const StoredAsset packed = StoreAsset("Packed", "text", {R"({"n":1})", std::string(500, 'a')}, 3);
        const StoredAsset plain = StoreAsset("Plain", "text", {"{}", "bytes"}, 0);
        // The stored parts follow the head in the same order as their entries.
        intact = BundleHead({packed.entry, plain.entry}) + packed.stored + plain.stored;
    }
    ~BundleTest() override { std::filesystem::remove_all(folder); }

    BundleSource SourceOf(const std::string& file)
    {
        // The stream is a temporary, so the file is flushed and closed before the source is made.
        std::ofstream(folder + "/things", std::ios::binary) << file;
        return BundleSource(folder);
    }

    static std::string Text(BundleSource& source, const char* path, const char* kind = "text")
    {
        const auto asset = source.Read(kind, path);
        return asset ? asset->fields.ToJson() + std::string(asset->bytes.begin(), asset->bytes.end()) : "nothing";
    }

    // The process id keeps test runs at the same time out of each other's folder.
    const std::string folder = testing::TempDir() + "bundle" + std::to_string(getpid());
    const std::string packedText = R"({"n":1})" + std::string(500, 'a');
    std::string intact;
};

TEST_F(BundleTest, FindsAnAssetByFirstFolderLastNameAndKind)
{
    BundleSource source = SourceOf(intact);
    EXPECT_EQ(Text(source, "Things/any/where/Packed"), packedText);
    EXPECT_EQ(Text(source, "things/Plain"), "{}bytes");
    // The case of the folder does not matter, as "Things" above shows, but that of the asset name
    // does.
    for (const char* path : {"things/plain", "things/", "Plain", "others/Plain"})
        EXPECT_EQ(Text(source, path), "nothing") << path;
    EXPECT_EQ(Text(source, "things/Plain", "sprite"), "nothing");
}

TEST_F(BundleTest, DamageAnywhereYieldsNothingRatherThanSomethingWrong)
{
    for (size_t at = 0; at < intact.size(); ++at) {
        // Cuts near the end leave all of Packed's own bytes in place, yet it must not be read: a
        // short file is refused as a whole.
        BundleSource truncated = SourceOf(intact.substr(0, at));
        EXPECT_EQ(Text(truncated, "things/Packed"), "nothing") << at;

        std::string file = intact;
        file[at] ^= 0x40;
        BundleSource damaged = SourceOf(file);
        const std::string packed = Text(damaged, "things/Packed"), plain = Text(damaged, "things/Plain");
        // A flipped bit must cost at least one asset. The other may survive, but then only with
        // its exact content.
        EXPECT_TRUE(packed == "nothing" || plain == "nothing") << at;
        EXPECT_TRUE(packed == "nothing" || packed == packedText) << at;
        EXPECT_TRUE(plain == "nothing" || plain == "{}bytes") << at;
    }
}

} // namespace
} // namespace engine
