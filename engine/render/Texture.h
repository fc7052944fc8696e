#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct AssetData;

/// One pixel as it is stored and drawn: eight bits a channel, the colours already multiplied by alpha.
struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Texel From(Color color);
    Color ToColor() const;
    bool operator==(const Texel&) const = default;
};

/// A rectangle of whole pixels, from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Union(const PixelRect& other) const;
    PixelRect Intersection(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// A picture with row 0 at the bottom. It needs no graphics context: what changed is uploaded when it is next drawn.
class Texture {
public:
    /// Lends all the texels, for as long as the pointer is held.
    using Source = std::function<std::shared_ptr<const Texel>()>;

    /// A picture of one colour, to be written to.
    Texture(int width, int height, Color fill = {0, 0, 0, 0});
    Texture(int width, int height, std::vector<Texel> texels);
    /// A picture whose pixels stay in `source` until they are drawn or read.
    Texture(int width, int height, Source source);

    static constexpr std::string_view assetKind = "texture";
    static std::shared_ptr<Texture> Decode(const AssetData& data, std::string_view path);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    /// Outside the picture, reading gives a clear pixel and writing does nothing.
    Color Pixel(int x, int y) const;
    float Alpha(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Keeps the pixel's colour, which a fully clear pixel no longer has.
    void SetAlpha(int x, int y, float alpha);

    const std::vector<Texel>& Texels() const;
    /// Replaces a rectangle with as many texels.
    void Write(PixelRect area, const Texel* texels);
    /// A writable copy of the whole picture or of a part of it.
    std::shared_ptr<Texture> Copy() const { return Copy({0, 0, width, height}); }
    std::shared_ptr<Texture> Copy(PixelRect area) const;

    /// Counts the writes, so that a changed picture can be told from a still one.
    std::uint64_t Revision() const { return revision; }

    bool repeats = false;
    /// Promises that every pixel is opaque; a write withdraws the promise.
    bool opaque = false;

private:
    friend class TextureCache;

    /// The texels, without keeping in memory those that were not there: a sheet is large.
    std::shared_ptr<const Texel> Borrow() const;

    int width;
    int height;
    Source source;
    mutable std::vector<Texel> texels;
    std::uint64_t revision = 0;
    /// What was written since revision `cleanRevision`.
    mutable PixelRect changed;
    mutable std::uint64_t cleanRevision = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A part of a texture, which texture coordinates span from 0 to 1. Without a texture it is plain white.
struct Picture {
    TexturePtr texture;
    Rect area{{0, 0}, {1, 1}};
};

} // namespace engine
