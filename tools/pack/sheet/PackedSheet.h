#pragma once

#include "tools/pack/common/Cache.h"
#include "tools/pack/sheet/Sprite.h"
#include "tools/pack/sheet/Svg.h"

#include <set>

namespace pack {

/// What templates want of a sheet beyond the sprites that are drawn on it.
struct SheetWishes {
    /// Names such as "egg@flat".
    std::set<std::string> derived;
    /// Sprites that are also used as whole textures.
    std::set<std::string> textures;
};

/// A sheet on its way into the bundles. Its shapes are known first; its textures follow once the templates have said
/// what they want. Both steps are cached.
class PackedSheet {
public:
    /// The path of a private sprite is `privatePrefix` and its name.
    PackedSheet(std::string file, std::string sharedFile, std::string privatePrefix, const Cache& cache);

    const std::string& File() const { return file; }
    const std::vector<SpriteShape>& Shapes() const { return shapes; }
    const SpriteShape* Find(const std::string& name) const;
    std::string PathOf(const SpriteShape& shape) const;
    /// For a sprite that was wished for as a texture.
    std::string TexturePathOf(const SpriteShape& shape) const;
    /// Parses the file afresh.
    Svg Drawing() const { return Svg(file, sharedFile); }

    void Export(const std::string& name, const std::string& path);
    Assets Pack(const SheetWishes& wishes) const;

private:
    std::vector<Sprite> Sprites(const SheetWishes& wishes) const;

    std::string file;
    std::string sharedFile;
    std::string privatePrefix;
    const Cache* cache;
    std::string key;
    std::vector<SpriteShape> shapes;
};

} // namespace pack
