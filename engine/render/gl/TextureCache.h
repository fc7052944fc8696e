#pragma once

#include "engine/render/Texture.h"

#include <map>

namespace engine {

/// The graphics card's copies of the textures that have been drawn and still live.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// Binds the texture to the active unit, first uploading whatever is new in it.
    void Bind(const std::shared_ptr<const Texture>& texture, int viewportHeight);
    /// Called before each picture: drops the copies of textures that are gone or have not been drawn for a while.
    void DropUnused();

private:
    struct Copy {
        unsigned name = 0;
        std::uint64_t revision = 0;
        bool hasMipmaps = false;
        bool isHalved = false;
        std::uint64_t lastDrawn = 0;
    };

    /// How many pictures a copy outlasts its last use.
    static constexpr std::uint64_t keptDrawings = 60;

    static bool IsShownHalved(const Texture& texture, int viewportHeight);
    static Copy Create(const Texture& texture, bool isHalved);
    static void Update(const Texture& texture, Copy& copy);

    std::map<std::weak_ptr<const Texture>, Copy, std::owner_less<>> copies;
    std::uint64_t drawing = 0;
};

/// Makes and binds an empty texture with that many levels.
unsigned CreateGlTexture(unsigned format, int width, int height, int levels = 1);

} // namespace engine
