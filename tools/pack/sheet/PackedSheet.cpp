/*
 * Cuts a sheet into sprites, keeps them in a cache and packs them into textures with a record for
 * each sprite. The constructor loads only the shapes, so names and areas can be looked up without
 * touching texels. Export may then rename shapes, and Pack fetches the texels, adds derived
 * sprites, builds the atlas and writes the assets. Sheets have y running down while the written
 * data has it running up, so rows, points and rectangles are flipped on the way out.
 */
#include "tools/pack/sheet/PackedSheet.h"

#include "tools/pack/common/Files.h"
#include "tools/pack/sheet/Atlas.h"
#include "tools/pack/sheet/Derived.h"
#include "tools/pack/sheet/Outline.h"
#include "tools/pack/sheet/Sheet.h"

#include <filesystem>
#include <fmt/format.h>

namespace pack {
namespace {

/// From `origin` with y up, which also turns the order of the points round.
Data PolygonData(const Polygon& polygon, Point origin)
{
    Data list = Data::List();
    // Negating y mirrors the polygon and would reverse its sense of turning. Walking backwards
    // makes up for that, so a positive area stays positive.
    for (auto point = polygon.rbegin(); point != polygon.rend(); ++point)
        list.Add(Data().Add(Rounded(point->x - origin.x, 1)).Add(Rounded(origin.y - point->y, 1)));
    return list;
}

Data OutlineData(const SpriteShape& shape, Point origin)
{
    Data list = Data::List();
    for (const Polygon& polygon : shape.outline)
        list.Add(PolygonData(polygon, origin));
    return list;
}

Data BorderData(const SpriteShape& shape)
{
    return ListOf(shape.border[0], shape.border[1], shape.border[2], shape.border[3]);
}

Data BoxData(const Box& box)
{
    return Data().Add(box.min).Add(box.max);
}

Box BoxFrom(const Data& data)
{
    return {data.At(0).AsVec2(), data.At(1).AsVec2()};
}

// ShapeFrom reads back what is written here, so a field added to one has to be added to the other.
// Area and pivot keep the sheet's coordinates, while the outline goes through PolygonData and is
// flipped.
Asset Stored(const SpriteShape& shape, const std::string& file)
{
    Data data;
    data.Set("export", shape.exportPath).Set("area", BoxData(shape.area)).Set("pivot", shape.pivot);
    data.Set("border", BorderData(shape)).Set("outline", OutlineData(shape, {0, 0}));
    data.Set("marker", shape.isMarker).Set("repeats", shape.repeats).Set("alone", shape.standsAlone);
    return {{file, shape.line}, shape.name, "shape", data, "", Compression::Fast};
}

SpriteShape ShapeFrom(const Asset& asset)
{
    const Data data = asset.Fields();
    const engine::Vec4 border = data["border"].AsVec4();
    SpriteShape shape{.name = asset.Path(),
                      .line = asset.where.line,
                      .exportPath = data["export"].AsString(),
                      .area = BoxFrom(data["area"]),
                      .pivot = data["pivot"].AsVec2(),
                      .border = {border.x, border.y, border.z, border.w},
                      .isMarker = data["marker"].AsBool(),
                      .repeats = data["repeats"].AsBool(),
                      .standsAlone = data["alone"].AsBool()};
    for (const Data& points : data["outline"].Items()) {
        Polygon& polygon = shape.outline.emplace_back();
        // Undoes PolygonData, both the order and the sign: a point (10, 20) was stored as (10,
        // -20).
        for (auto point = points.Items().rbegin(); point != points.Items().rend(); ++point)
            polygon.push_back(point->AsVec2() * Point(1, -1));
    }
    return shape;
}

// Writes one asset per sprite, in the order of the sprites. Sprites later pairs them with the
// shapes by index, so that order must match the stored shapes.
Assets StoredPictures(const std::vector<Sprite>& sprites, const std::string& file)
{
    Assets assets;
    for (const auto& [shape, picture] : sprites) {
        const Grid<Texel>& texels = picture.texels;
        // The texels are stored as they lie in memory, and TexelsFrom copies them back the same
        // way. A change to the layout of Texel changes the stored format.
        const auto bytes = reinterpret_cast<const char*>(texels.cells.data());
        assets.emplace_back(Where{file}, shape.name, "picture", ListOf(texels.width, texels.height),
                            std::string(bytes, bytes + texels.cells.size() * sizeof(Texel)), Compression::Fast);
    }
    return assets;
}

Grid<Texel> TexelsFrom(const Asset& asset)
{
    const engine::BundleContent content = asset.Unpack();
    const Data size = Data::FromJson(content.fields);
    // The stored size decides how much room there is for the bytes, so both must come from the
    // same picture.
    Grid<Texel> texels(size.At(0).AsInt(), size.At(1).AsInt());
    std::ranges::copy(content.bytes, reinterpret_cast<char*>(texels.cells.data()));
    return texels;
}

int Contrast(Texel a, Texel b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

/// The smoothed texels along edges are most of a bundle, and no eye sees their last bits. Flat and gently shaded
/// areas, where it would, stay exact.
Texel Coarsened(const Grid<Texel>& texels, int x, int y)
{
    const Texel texel = texels.At(x, y);
    // Texels on the border lack a neighbour on one side and stay exact.
    if (x == 0 || y == 0 || x + 1 == texels.width || y + 1 == texels.height)
        return texel;
    const auto slope = [&](int dx, int dy) {
        // The smaller contrast of the two sides counts. A flat area that ends at a hard edge has
        // no contrast on its inner side, so its last texel stays exact, and only texels in the
        // midst of a slope are rounded.
        return std::min(Contrast(texel, texels.At(x - dx, y - dy)), Contrast(texel, texels.At(x + dx, y + dy)));
    };
    const int steepness = std::max(slope(1, 0), slope(0, 1));
    // Shadows are stored small and drawn large, which would magnify the grain.
    const int step = steepness >= 32 ? 16 : texel.a == 255 && steepness >= 3 ? 8 : 1;
    const auto round = [step](int channel, int most) {
        // Rounds to the nearest multiple of the step: with a step of 16, 100 becomes 96. 255 would
        // become 256, which the cap brings back to 255.
        return uint8_t(std::min((channel + step / 2) / step * step, most));
    };
    const uint8_t alpha = round(texel.a, 255);
    // Capping the colours at the rounded alpha keeps the texel validly premultiplied.
    return {.b = round(texel.b, alpha), .g = round(texel.g, alpha), .r = round(texel.r, alpha), .a = alpha};
}

Asset TextureAsset(const AtlasPage& page, const Where& where, const std::string& path)
{
    const Grid<Texel>& texels = page.texels;
    std::string bytes(texels.cells.size() * sizeof(Texel), '\0');
    char* out = bytes.data();
    bool isOpaque = true;
    // Rows are written from the bottom up, to match the rectangles in SpriteFields, and the
    // channels change from the order in memory to red, green, blue, alpha.
    for (int y = texels.height - 1; y >= 0; --y) {
        for (int x = 0; x < texels.width; ++x) {
            const Texel texel = Coarsened(texels, x, y);
            for (uint8_t channel : {texel.r, texel.g, texel.b, texel.a})
                *out++ = char(channel);
            // Judged after rounding, so the flag describes the bytes that are really written.
            isOpaque &= texel.a == 255;
        }
    }
    Data fields;
    fields.Set("width", texels.width).Set("height", texels.height);
    // The first sprite decides for the whole page, which must therefore hold at least one.
    fields.Set("repeat", page.slots[0].sprite->shape.repeats).Set("opaque", isOpaque);
    return {where, path, "texture", fields, std::move(bytes)};
}

Data SpriteFields(const AtlasPage& page, const AtlasPage::Slot& slot, const std::string& texturePath)
{
    const auto& [shape, picture] = *slot.sprite;
    const Grid<Texel>& texels = picture.texels;
    const Point size = shape.area.Size(), share = (shape.pivot - shape.area.min) / size;
    // Measured from the middle of the screen, with y negated below: a pivot at (820, 1460) is
    // placed at (100, 100).
    const Point place = shape.pivot - screenBox.Middle();
    Data fields;
    fields.Set("name", shape.exportPath.empty() ? shape.name : engine::AddressOf(shape.exportPath).name);
    fields.Set("texture", texturePath);
    // The rectangle counts texels from the bottom of the page: on a page 256 high, a sprite 50
    // high at 10 from the top starts at 196. The size below is in canvas units instead, so a
    // thinned shadow still draws at its full size.
    fields.Set("rect",
               ListOf(slot.corner.x, page.texels.height - slot.corner.y - texels.height, texels.width, texels.height));
    fields.Set("size", ListOf(size.x, size.y)).Set("pivot", Point(share.x, 1 - share.y));
    fields.Set("border", BorderData(shape)).Set("place", ListOf(place.x, -place.y));
    fields.Set("outline", OutlineData(shape, shape.pivot)).Set("hull", PolygonData(InkHull(picture), shape.pivot));
    return fields;
}

} // namespace

// Only the address of the cache is kept, so the cache must outlive the sheet.
PackedSheet::PackedSheet(std::string sheetFile, std::string shared, std::string prefix, const Cache& cache)
    : file(std::move(sheetFile)), sharedFile(std::move(shared)), privatePrefix(std::move(prefix)), cache(&cache)
{
    // Only the shared definitions that the sheet uses count, so that adding one redraws nothing.
    const Svg svg = Drawing();
    // The key covers the module's digest, the sheet's text and the shared definitions in use. A
    // change to one of these gives new entries for shapes and texels alike.
    key = KeyOf({ModuleDigest("sheet"), ReadFile(file), svg.DefinitionsFor(svg.Root().Markup())});
    const auto cut = [&] {
        const std::vector<Sprite> sprites = CutSheet(svg);
        // Cutting yields shapes and texels together, so the texels are kept at once and Sprites
        // need not cut the sheet again.
        cache.Keep(key + "-texels", StoredPictures(sprites, file));
        Assets stored;
        for (const Sprite& sprite : sprites)
            stored.push_back(Stored(sprite.shape, file));
        return stored;
    };
    for (const Asset& asset : cache.Get(key + "-shapes", file, cut))
        shapes.push_back(ShapeFrom(asset));
}

// The pointer leads into the list of shapes, and Sprites turns it back into an index.
const SpriteShape* PackedSheet::Find(const std::string& name) const
{
    const auto found = std::ranges::find(shapes, name, &SpriteShape::name);
    return found == shapes.end() ? nullptr : &*found;
}

std::string PackedSheet::PathOf(const SpriteShape& shape) const
{
    return shape.exportPath.empty() ? privatePrefix + shape.name : shape.exportPath;
}

std::string PackedSheet::TexturePathOf(const SpriteShape& shape) const
{
    // Built from the name and not the export path, so exporting a sprite leaves its texture's path
    // alone.
    return privatePrefix + shape.name + "#texture";
}

// The name must be one that Find knows. The new path enters the key in Pack, so it takes effect
// for later calls of Pack.
void PackedSheet::Export(const std::string& name, const std::string& path)
{
    std::ranges::find(shapes, name, &SpriteShape::name)->exportPath = path;
}

std::vector<Sprite> PackedSheet::Sprites(const SheetWishes& wishes) const
{
    // If the texels are not in the cache, the sheet is cut anew, which gives the same sprites in
    // the same order as the shapes.
    const Assets pictures =
        cache->Get(key + "-texels", file, [&] { return StoredPictures(CutSheet(Drawing()), file); });
    std::vector<Sprite> sprites;
    for (size_t i = 0; i < shapes.size(); ++i)
        sprites.push_back({shapes[i], {TexelsFrom(pictures.at(i)), shapes[i].area}});
    for (const std::string& name : wishes.derived) {
        const size_t sign = name.find('@');
        // The name "star@shadow" splits into the base "star" and the kind "shadow". Both must
        // exist. The base's place among the shapes is also its place among the sprites, because
        // derived ones are only added behind them.
        sprites.push_back(Derive(sprites[Find(name.substr(0, sign)) - shapes.data()], name.substr(sign + 1)));
    }
    for (Sprite& sprite : sprites)
        sprite.shape.standsAlone |= wishes.textures.contains(sprite.shape.name);
    return sprites;
}

Assets PackedSheet::Pack(const SheetWishes& wishes) const
{
    const std::string pagePrefix = privatePrefix + std::filesystem::path(file).stem().string() + "#page";
    std::string choices =
        fmt::format("{} {} / {}", pagePrefix, fmt::join(wishes.derived, " "), fmt::join(wishes.textures, " "));
    // Export paths are not part of the sheet's own key, yet they end up in the assets, so they
    // have to count here along with the wishes.
    for (const SpriteShape& shape : shapes)
        choices += "\n" + shape.exportPath;

    return cache->Get(KeyOf({key, choices}), file, [&] {
        // The slots point at these sprites, so the list must stay alive and unchanged while the
        // pages are read.
        const std::vector<Sprite> sprites = Sprites(wishes);
        Assets assets;
        int number = 0;
        for (const AtlasPage& page : BuildAtlas(sprites)) {
            // A page with a single sprite takes its texture path from that sprite. Only shared
            // pages are numbered, from 1, so a sprite that stands alone does not shift their
            // numbers.
            const std::string path = page.slots.size() == 1 ? TexturePathOf(page.slots[0].sprite->shape)
                                                            : pagePrefix + std::to_string(++number);
            assets.push_back(TextureAsset(page, {file}, path));
            for (const AtlasPage::Slot& slot : page.slots)
                assets.emplace_back(Where{file, slot.sprite->shape.line}, PathOf(slot.sprite->shape), "sprite",
                                    SpriteFields(page, slot, path));
        }
        return assets;
    });
}

} // namespace pack
