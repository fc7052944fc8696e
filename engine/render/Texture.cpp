/*
 * Keeps pixels with their colours multiplied by alpha, either in `texels` or still behind
 * `source`. Texels loads them and keeps them, while Borrow only lends them. SetPixel, SetAlpha and
 * Copy all change pixels through Write, which loads the whole picture, copies the part that lies
 * inside, widens `changed` and raises the revision.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

#include <utility>

namespace engine {
namespace {

std::uint8_t ToByte(float share)
{
    return share > 0 ? static_cast<std::uint8_t>(std::min(share, 1.f) * 255 + 0.5f) : 0;
}

std::shared_ptr<const Texel> TexelsOf(const std::optional<AssetData>& data, std::size_t count)
{
    // The pointer shares ownership of the storage, so the bytes stay for as long as it is held.
    if (data && data->bytes.size() == count * sizeof(Texel))
        return {data->storage, reinterpret_cast<const Texel*>(data->bytes.data())};
    LogError("A texture's pixels cannot be read");
    const auto clear = std::make_shared<std::vector<Texel>>(count);
    return {clear, clear->data()};
}

} // namespace

Texel Texel::From(Color color)
{
    // Half-transparent red, {1, 0, 0, 0.5}, becomes {128, 0, 0, 128}.
    const float alpha = Clamp01(color.a);
    return {ToByte(Clamp01(color.r) * alpha), ToByte(Clamp01(color.g) * alpha), ToByte(Clamp01(color.b) * alpha),
            ToByte(alpha)};
}

Color Texel::ToColor() const
{
    const float alpha = a;
    return a == 0 ? Color{0, 0, 0, 0} : Color{r / alpha, g / alpha, b / alpha, alpha / 255};
}

PixelRect PixelRect::Union(const PixelRect& other) const
{
    // An empty rectangle must not count, or its corner at 0, 0 would stretch the union to there.
    if (IsEmpty() || other.IsEmpty())
        return IsEmpty() ? other : *this;
    const int left = std::min(x, other.x), bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const
{
    const int left = std::max(x, other.x), bottom = std::max(y, other.y);
    return {left, bottom, std::max(std::min(x + width, other.x + other.width) - left, 0),
            std::max(std::min(y + height, other.y + other.height) - bottom, 0)};
}

Texture::Texture(int width, int height, Color fill) : Texture(width, height, Source())
{
    texels.assign(this->width * this->height, Texel::From(fill));
}

Texture::Texture(int width, int height, std::vector<Texel> pixels) : Texture(width, height, Source())
{
    texels = std::move(pixels);
    // Missing texels become clear and surplus ones are dropped.
    texels.resize(this->width * this->height);
}

// The size is at least 1 by 1, so a loaded picture has texels, and empty `texels` can stand for
// not loaded yet.
Texture::Texture(int width, int height, Source source)
    : width(std::max(width, 1)), height(std::max(height, 1)), source(std::move(source))
{
}

std::shared_ptr<Texture> Texture::Decode(const AssetData& data, std::string_view path)
{
    const int width = data.fields["width"].AsInt(), height = data.fields["height"].AsInt();
    if (width <= 0 || height <= 0 || data.bytes.size() != sizeof(Texel) * width * height)
        throw DataError("the texture's bytes do not fit its size");
    // A page loads all its textures at once, long before it draws some of them, so each reader unpacks them anew.
    Source source = [path = std::string(path), count = width * height] {
        return TexelsOf(ReadAsset(assetKind, path), count);
    };
    const auto texture = std::make_shared<Texture>(width, height, std::move(source));
    texture->repeats = data.fields["repeat"] == true;
    texture->opaque = data.fields["opaque"] == true;
    return texture;
}

Color Texture::Pixel(int x, int y) const
{
    return (Contains(x, y) ? Texels()[y * width + x] : Texel()).ToColor();
}

float Texture::Alpha(int x, int y) const
{
    return Contains(x, y) ? Texels()[y * width + x].a / 255.f : 0;
}

void Texture::SetPixel(int x, int y, Color color)
{
    const Texel texel = Texel::From(color);
    if (Contains(x, y))
        Write({x, y, 1, 1}, &texel);
}

void Texture::SetAlpha(int x, int y, float alpha)
{
    SetPixel(x, y, Pixel(x, y).WithAlpha(alpha));
}

const std::vector<Texel>& Texture::Texels() const
{
    if (texels.empty()) {
        const auto lent = source();
        texels.assign(lent.get(), lent.get() + width * height);
    }
    return texels;
}

std::shared_ptr<const Texel> Texture::Borrow() const
{
    // When the texels are already here, the pointer owns nothing: it is valid only while this
    // texture lives and keeps them in place.
    return texels.empty() ? source() : std::shared_ptr<const Texel>(std::shared_ptr<void>(), texels.data());
}

void Texture::Write(PixelRect area, const Texel* pixels)
{
    // The pixels around the area have to be loaded before a part is replaced.
    Texels();
    const PixelRect inside = area.Intersection({0, 0, width, height});
    // Rows of `pixels` are `area.width` long even when clipped: an area at x = -2 and 5 wide, on a
    // picture at least 3 wide, skips 2 texels of a row and copies 3.
    for (int y = inside.y; !inside.IsEmpty() && y < inside.y + inside.height; ++y)
        std::copy_n(pixels + (y - area.y) * area.width + inside.x - area.x, inside.width,
                    &texels[y * width + inside.x]);
    changed = changed.Union(inside);
    opaque = false;
    ++revision;
}

std::shared_ptr<Texture> Texture::Copy(PixelRect area) const
{
    const auto copy = std::make_shared<Texture>(area.width, area.height);
    // Writes the whole picture shifted and lets Write clip it: for an area at 10, 20, that pixel
    // lands on 0, 0. What the area covers outside the picture stays clear.
    copy->Write({-area.x, -area.y, width, height}, Borrow().get());
    return copy;
}

} // namespace engine
