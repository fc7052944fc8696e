/*
 * Turns a stored asset into a clip without copying its sound: the clip shares the storage its byte
 * view points into.
 */
#include "engine/audio/Clip.h"

namespace engine {

std::shared_ptr<Clip> Clip::Decode(const AssetData& data, std::string_view path)
{
    auto clip =
        std::make_shared<Clip>(std::string(path.substr(path.rfind('/') + 1)), data.fields["seconds"].AsDouble());
    clip->bytes = {reinterpret_cast<const char*>(data.bytes.data()), data.bytes.size()};
    clip->storage = data.storage;
    return clip;
}

} // namespace engine
