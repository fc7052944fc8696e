/*
 * Reads and writes bundles: a header, an index of entries, then the stored assets back to back in
 * index order. Open checks the header and the index and works out where each asset lies; the
 * assets themselves are read and checked one at a time on request. StoreAsset and BundleHead make
 * the parts of a bundle, and UnpackAsset reverses StoreAsset. Damage of any kind shows up as an
 * empty result.
 */
#include "engine/bundle/Bundle.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <zstd.h>

namespace engine {
namespace {

// Numbers are copied to and from the file as they lie in memory, so the format depends on this
// byte order.
static_assert(std::endian::native == std::endian::little);

constexpr std::string_view magic = "TOVELBN1";
/// The magic, the index's size and its checksum.
constexpr uint64_t headerSize = 24;
// Applied to each size in the index before anything is allocated for an asset, which also keeps
// their sums far from overflowing.
constexpr uint64_t largestAsset = 256 << 20;

/// Notices accidents, not forgery.
uint64_t Checksum(std::string_view bytes)
{
    // Starting from the length tells apart inputs that differ only in how many bytes they have. 19
    // bytes are added as two words of eight and three single bytes.
    uint64_t sum = bytes.size();
    const auto add = [&](uint64_t word) { sum = std::rotl((sum ^ word) * 0x9E3779B97F4A7C15, 29); };
    uint64_t word = 0;
    for (; bytes.size() >= sizeof word; bytes.remove_prefix(sizeof word)) {
        std::memcpy(&word, bytes.data(), sizeof word);
        add(word);
    }
    for (char byte : bytes)
        add(uint8_t(byte));
    return sum;
}

void Put(std::string& out, uint64_t number)
{
    out.append(reinterpret_cast<const char*>(&number), sizeof number);
}

void Put(std::string& out, const std::string& text)
{
    // The terminating zero is written too, since Take finds the end of a text by it. A text must
    // therefore contain no zero of its own.
    out.append(text.c_str(), text.size() + 1);
}

bool Take(std::string_view& in, uint64_t& number)
{
    if (in.size() < sizeof number)
        return false;
    std::memcpy(&number, in.data(), sizeof number);
    in.remove_prefix(sizeof number);
    return true;
}

bool Take(std::string_view& in, std::string& text)
{
    const size_t end = in.find('\0');
    if (end == in.npos)
        return false;
    text = in.substr(0, end);
    in.remove_prefix(end + 1);
    return true;
}

bool Take(std::string_view& in, BundleEntry& entry)
{
    // The order of the fields must match the one BundleHead writes. The limit is tested last, when
    // all sizes have been read.
    return Take(in, entry.name) && Take(in, entry.type) && Take(in, entry.fieldsSize) && Take(in, entry.bytesSize) &&
           Take(in, entry.storedSize) && Take(in, entry.checksum) &&
           std::max({entry.fieldsSize, entry.bytesSize, entry.storedSize}) <= largestAsset;
}

} // namespace

std::optional<Bundle> Bundle::Open(const std::string& path)
{
    std::FILE* opened = std::fopen(path.c_str(), "rbe");
    if (!opened)
        return std::nullopt;
    Bundle bundle;
    bundle.file.reset(opened, std::fclose);
    struct stat status {};
    fstat(fileno(opened), &status);
    bundle.fileSize = uint64_t(status.st_size);

    const auto header = bundle.ReadRange(0, headerSize);
    if (!header || !header->starts_with(magic))
        return std::nullopt;
    std::string_view rest = std::string_view(*header).substr(magic.size());
    uint64_t indexSize = 0, checksum = 0;
    // These two cannot fail: the header was read in full, and 16 of its 24 bytes follow the magic.
    Take(rest, indexSize);
    Take(rest, checksum);
    const auto index = bundle.ReadRange(headerSize, indexSize);
    if (!index || Checksum(*index) != checksum)
        return std::nullopt;

    // Offsets are not stored but added up. With an index of 100 bytes and assets of 50 and 30,
    // they are 124 and 174, and the file must end at 204.
    uint64_t offset = headerSize + indexSize;
    for (rest = *index; !rest.empty();) {
        BundleEntry& entry = bundle.entries.emplace_back();
        if (!Take(rest, entry))
            return std::nullopt;
        // Holds an index rather than a pointer, because the vector moves its entries as it grows.
        // If a name occurs twice, the later entry is the one found.
        bundle.positions[entry.name] = {bundle.entries.size() - 1, offset};
        offset += entry.storedSize;
    }
    // A file that was cut short or has extra bytes at its end is refused as a whole.
    if (offset != bundle.fileSize)
        return std::nullopt;
    return bundle;
}

const BundleEntry* Bundle::Find(const std::string& name) const
{
    const auto found = positions.find(name);
    return found == positions.end() ? nullptr : &entries[found->second.entry];
}

std::optional<StoredAsset> Bundle::ReadStored(const std::string& name) const
{
    const BundleEntry* entry = Find(name);
    auto stored = entry ? ReadRange(positions.at(name).offset, entry->storedSize) : std::nullopt;
    // Checked on the stored form, so damaged data does not reach the decompressor.
    if (!stored || Checksum(*stored) != entry->checksum)
        return std::nullopt;
    return StoredAsset{*entry, std::move(*stored)};
}

std::optional<BundleContent> Bundle::Read(const std::string& name) const
{
    auto asset = ReadStored(name);
    return asset ? UnpackAsset(std::move(*asset)) : std::nullopt;
}

std::optional<std::string> Bundle::ReadRange(uint64_t offset, uint64_t size) const
{
    // Subtracting after the first test avoids the overflow that offset + size could have with a
    // damaged index. It also bounds the allocation below by the file's size.
    if (offset > fileSize || size > fileSize - offset)
        return std::nullopt;
    std::string bytes(size, '\0');
    // The offset is passed along, so reads do not depend on a shared file position. A short read
    // counts as a failure.
    if (pread(fileno(file.get()), bytes.data(), size, off_t(offset)) != ssize_t(size))
        return std::nullopt;
    return bytes;
}

StoredAsset StoreAsset(std::string name, std::string type, const BundleContent& content, int compression)
{
    std::string stored = content.bytes + content.fields;
    if (compression > 0) {
        std::string packed(ZSTD_compressBound(stored.size()), '\0');
        const size_t size = ZSTD_compress(packed.data(), packed.size(), stored.data(), stored.size(), compression);
        // The packed form is kept only if it is smaller. UnpackAsset relies on this: equal sizes
        // mean plain data, and no separate flag is stored.
        if (!ZSTD_isError(size) && size < stored.size())
            stored = packed.substr(0, size);
    }
    stored.shrink_to_fit();
    BundleEntry entry{std::move(name),      std::move(type), content.fields.size(),
                      content.bytes.size(), stored.size(),   Checksum(stored)};
    return {std::move(entry), std::move(stored)};
}

std::optional<BundleContent> UnpackAsset(StoredAsset asset)
{
    const uint64_t size = asset.entry.bytesSize + asset.entry.fieldsSize;
    std::string plain = std::move(asset.stored);
    if (plain.size() != size) {
        const std::string packed = std::exchange(plain, std::string(size, '\0'));
        // An error code from zstd is a huge number, so this one comparison catches errors as well
        // as a wrong length.
        if (ZSTD_decompress(plain.data(), size, packed.data(), packed.size()) != size)
            return std::nullopt;
    }
    // The fields come last, so that the bytes need not be moved.
    std::string fields = plain.substr(asset.entry.bytesSize);
    // Cuts the fields off the end in place, after they have been copied out.
    plain.resize(asset.entry.bytesSize);
    return BundleContent{std::move(fields), std::move(plain)};
}

BundleAddress AddressOf(std::string_view path)
{
    // The bundle is the first part of the path and the name the last; what lies between is
    // dropped. "Level1/Trees/Oak" gives the bundle "level1" and the name "Oak", whose case is
    // kept.
    const size_t slash = path.rfind('/');
    if (slash == path.npos)
        return {"", std::string(path)};
    std::string bundle(path.substr(0, path.find('/')));
    for (char& letter : bundle)
        letter = char(std::tolower(uint8_t(letter)));
    return {bundle, std::string(path.substr(slash + 1))};
}

// The stored assets must follow this head directly and in the order of the entries, because Open
// derives their offsets from it.
std::string BundleHead(const std::vector<BundleEntry>& entries)
{
    std::string index;
    for (const BundleEntry& entry : entries) {
        Put(index, entry.name);
        Put(index, entry.type);
        for (uint64_t number : {entry.fieldsSize, entry.bytesSize, entry.storedSize, entry.checksum})
            Put(index, number);
    }
    std::string head(magic);
    Put(head, index.size());
    Put(head, Checksum(index));
    return head + index;
}

} // namespace engine
