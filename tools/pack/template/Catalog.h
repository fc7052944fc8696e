#pragma once

#include "tools/pack/common/Yaml.h"
#include "tools/pack/sheet/PackedSheet.h"

namespace pack {

/// The path of an asset that only the templates in its own folder can name.
std::string PrivatePath(const std::string& bundle, const std::string& folder, const std::string& name);

/// Everything that templates can name.
struct Catalog {
    struct Entry {
        std::string path;
        std::string kind;
    };

    /// The components and their fields, as DescribeComponents gives them.
    Data schema;
    std::map<std::string, std::vector<const PackedSheet*>> sheetsByFolder;
    std::map<engine::BundleAddress, std::pair<const PackedSheet*, const SpriteShape*>> exportedSprites;
    /// The assets other than sprites.
    std::map<engine::BundleAddress, Entry> assets;

    void Add(const std::string& path, const std::string& kind) { assets[engine::AddressOf(path)] = {path, kind}; }
    void Add(const PackedSheet& sheet, const std::string& folder);
};

/// Looks names up for one template, and notes what the template comes to need. A name that stands for nothing is
/// refused at the place where it is written.
class Names {
public:
    Names(const Catalog& catalog, std::string folder);

    const Data& Schema() const { return catalog.schema; }
    /// Those of the folder's sheets, markers included, in drawing order.
    std::vector<std::string> SpriteNames() const;
    /// Of a sprite, derived or not, or of a marker.
    SpriteShape Shape(const Yaml& name) const { return FindSprite(name).second; }
    /// The points along an element of the folder's sheet; with a spacing, evenly that far apart.
    Polygon PointsAlong(const Yaml& id, float spacing = 0) const;

    /// The full path of an asset, which may be named by its path, or by its last name if it is this folder's own or
    /// the only one of its kind with that name.
    std::string Path(const std::string& kind, const Yaml& name);
    /// Makes an asset that the template itself defines known by its name, and returns its path.
    std::string Define(const std::string& kind, const std::string& name);

    const std::map<const PackedSheet*, SheetWishes>& Wishes() const { return wishes; }
    const std::set<std::string>& BundlesUsed() const { return bundlesUsed; }

private:
    std::pair<const PackedSheet*, SpriteShape> FindSprite(const Yaml& name) const;
    std::string PicturePath(const std::string& kind, const Yaml& name);
    std::string OtherPath(const std::string& kind, const Yaml& name) const;

    const Catalog& catalog;
    std::string folder;
    std::vector<const PackedSheet*> sheets;
    std::map<std::pair<std::string, std::string>, std::string> defined;
    std::map<const PackedSheet*, SheetWishes> wishes;
    std::set<std::string> bundlesUsed;
};

} // namespace pack
