#pragma once

#include "engine/render/DrawList.h"

#include <map>
#include <string>

namespace engine {

/// The shader programs, each compiled when first needed and holding only what its batches use.
class Programs {
public:
    static constexpr int pictureUnit = 0;
    static constexpr int maskUnit = 1;

    Programs() = default;
    ~Programs();
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;

    /// Makes the state's program current and sets its inputs. False when its shader does not compile.
    bool Use(const DrawState& state);

private:
    /// By the switches and the material's shader that they were made from.
    std::map<std::pair<std::string, std::string>, unsigned> programs;
};

} // namespace engine
