#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"

namespace engine {

/// A tree of nodes as data; see docs/formats/templates.md.
class Template {
public:
    static constexpr std::string_view assetKind = "template";
    static std::shared_ptr<Template> Decode(const AssetData& data, std::string_view path);

    explicit Template(Data root) : root(std::move(root)) {}

    /// Builds the tree as the last child of `parent`, under the given name or else its own, and then activates it.
    /// Data that does not fit the components gives an error line and nothing.
    Ref<Node> Create(Ref<Node> parent, std::string_view name = {}) const;

private:
    Data root;
};

} // namespace engine
