/*
 * Resolves the names written in templates to assets and records what each template needs of them.
 * A Catalog is filled with sheets and assets first, then a Names is made per template and copies
 * the list of its folder's sheets. Path sends pictures through FindSprite and other kinds through
 * OtherPath, noting the bundle, derived sprites and textures on the way. The catalog holds
 * pointers to the sheets and their shapes, so these must outlive it and stay in place.
 */
#include "tools/pack/template/Catalog.h"

#include "tools/pack/sheet/Derived.h"
#include "tools/pack/sheet/SvgPath.h"

#include <algorithm>

namespace pack {

std::string PrivatePath(const std::string& bundle, const std::string& folder, const std::string& name)
{
    // The bundle "prefabs", the folder "ui/shop" and the name "Row" give "prefabs/ui.shop:Row".
    std::string owner = folder;
    std::ranges::replace(owner, '/', '.');
    return bundle + "/" + owner + ":" + name;
}

void Catalog::Add(const PackedSheet& sheet, const std::string& folder)
{
    sheetsByFolder[folder].push_back(&sheet);
    for (const SpriteShape& shape : sheet.Shapes())
        if (!shape.exportPath.empty())
            exportedSprites[engine::AddressOf(shape.exportPath)] = {&sheet, &shape};
}

Names::Names(const Catalog& catalog, std::string templateFolder) : catalog(catalog), folder(std::move(templateFolder))
{
    // Uses the member, since the parameter has been moved from. A folder without sheets is fine:
    // its templates can still name exported sprites.
    if (const auto found = catalog.sheetsByFolder.find(folder); found != catalog.sheetsByFolder.end())
        sheets = found->second;
}

std::vector<std::string> Names::SpriteNames() const
{
    std::vector<std::string> names;
    for (const PackedSheet* sheet : sheets)
        for (const SpriteShape& shape : sheet->Shapes())
            names.push_back(shape.name);
    return names;
}

Polygon Names::PointsAlong(const Yaml& id, float spacing) const
{
    // The first sheet that has the id wins. The call needs `pack::` because this method hides the
    // free function of the same name.
    for (const PackedSheet* sheet : sheets)
        if (const Svg svg = sheet->Drawing(); svg.Find(id.Text()))
            return pack::PointsAlong(svg, id.Text(), id.where, spacing);
    id.Refuse("nothing in the sheet has the id '" + id.Text() + "'");
}

std::string Names::Path(const std::string& kind, const Yaml& name)
{
    const std::string path = kind == "sprite" || kind == "texture" ? PicturePath(kind, name) : OtherPath(kind, name);
    bundlesUsed.insert(engine::AddressOf(path).bundle);
    return path;
}

std::string Names::Define(const std::string& kind, const std::string& name)
{
    // Must run before Path is asked for the name, which then finds this entry ahead of any in the
    // catalog.
    return defined[{kind, name}] = PrivatePath(kind + "s", folder, name);
}

std::pair<const PackedSheet*, SpriteShape> Names::FindSprite(const Yaml& name) const
{
    // "coin@flat" splits into the base "coin" and the derivation "flat". Without an '@' the base
    // is the whole name.
    const size_t sign = name.Text().find('@');
    const std::string base = name.Text().substr(0, sign);
    std::pair<const PackedSheet*, const SpriteShape*> found;
    if (const auto exported = catalog.exportedSprites.find(engine::AddressOf(base));
        exported != catalog.exportedSprites.end())
        found = exported->second;
    // The folder's own sprites replace an exported one, and a later sheet replaces an earlier one.
    for (const PackedSheet* sheet : sheets)
        if (const SpriteShape* shape = sheet->Find(base))
            found = {sheet, shape};
    if (!found.second)
        name.Refuse("unknown sprite '" + base + "'");
    if (sign == std::string::npos)
        return {found.first, *found.second};
    const auto derived = DerivedShape(*found.second, name.Text().substr(sign + 1));
    if (!derived)
        name.Refuse("unknown derived sprite '" + name.Text() + "'; there are @flat, @shadow, @recess and @dashed");
    return {found.first, *derived};
}

std::string Names::PicturePath(const std::string& kind, const Yaml& name)
{
    const auto [sheet, shape] = FindSprite(name);
    if (shape.isMarker)
        name.Refuse("'" + name.Text() + "' is a marker and has no picture");
    if (shape.name.find('@') != std::string::npos)
        wishes[sheet].derived.insert(shape.name);
    if (kind == "sprite")
        return sheet->PathOf(shape);
    // A derived sprite used as a texture is noted in both sets.
    wishes[sheet].textures.insert(shape.name);
    return sheet->TexturePathOf(shape);
}

std::string Names::OtherPath(const std::string& kind, const Yaml& name) const
{
    if (const auto own = defined.find({kind, name.Text()}); own != defined.end())
        return own->second;
    // Tries the folder's private asset before reading the name as a full path. An asset of another
    // kind at the same address is passed over.
    for (const std::string& path : {PrivatePath(kind + "s", folder, name.Text()), name.Text()})
        if (const auto found = catalog.assets.find(engine::AddressOf(path));
            found != catalog.assets.end() && found->second.kind == kind)
            return path;
    for (const auto& [address, entry] : catalog.assets)
        if (address.name == name.Text() && entry.kind == kind)
            return entry.path;
    name.Refuse("unknown " + kind + " '" + name.Text() + "'");
}

} // namespace pack
