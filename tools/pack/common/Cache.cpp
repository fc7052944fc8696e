/*
 * Keeps the assets of slow steps as one bundle file per key, and makes them afresh when no usable
 * file is found. Get tries Find first, then calls the caller's function and hands the result to
 * Keep. Keep writes an asset's line and path into its entry name and Find parses them back, so the
 * two must change together.
 */
#include "tools/pack/common/Cache.h"

#include "tools/pack/common/Files.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <span>

namespace pack {

std::string KeyOf(std::initializer_list<std::string_view> inputs)
{
    // The length before each input marks where it ends: "ab", "c" gives "2:ab1:c", while "a", "bc"
    // gives "1:a2:bc".
    std::string all;
    for (std::string_view input : inputs)
        all += fmt::format("{}:{}", input.size(), input);
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(all.data()), all.size(), digest);
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(16), ""));
}

Assets Cache::Get(const std::string& key, const std::string& sourceFile, const std::function<Assets()>& make) const
{
    if (auto found = Find(key, sourceFile))
        return std::move(*found);
    Assets made = make();
    Keep(key, made);
    return made;
}

// An entry is a bundle whose assets are named "number line path", so that even two of one path stay apart.
void Cache::Keep(const std::string& key, const Assets& assets) const
{
    std::vector<engine::StoredAsset> stored;
    for (const Asset& asset : assets) {
        stored.push_back(asset.stored);
        stored.back().entry.name = fmt::format("{} {} {}", stored.size(), asset.where.line, asset.Path());
    }
    ReplaceFile(folder + "/" + key, BundleBytes(stored));
}

std::optional<Assets> Cache::Find(const std::string& key, const std::string& sourceFile) const
{
    const auto bundle = engine::Bundle::Open(folder + "/" + key);
    if (!bundle)
        return std::nullopt;
    Assets assets;
    for (const engine::BundleEntry& entry : bundle->Entries()) {
        auto stored = bundle->ReadStored(entry.name);
        int line = 0, pathStart = 0;
        // Neither `%*d` nor `%n` counts as a conversion, so success is 1. One bad entry makes the
        // whole bundle a miss.
        if (!stored || std::sscanf(entry.name.c_str(), "%*d %d %n", &line, &pathStart) != 1)
            return std::nullopt;
        stored->entry.name.erase(0, pathStart);
        assets.emplace_back(Where{sourceFile, line}, std::move(*stored));
    }
    return assets;
}

} // namespace pack
