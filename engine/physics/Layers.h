#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Which layers a query looks at: `{.only = {"UI"}}`, `{.except = {"Jar"}}`, or by default all.
struct LayerFilter {
    std::vector<std::string> only;
    std::vector<std::string> except;

    bool Accepts(const std::string& layer) const;
};

/// Keeps pairs of layers from colliding with and triggering each other for as long as it is live, in 2D and 3D.
class LayerRules : public Component {
public:
    /// Each entry names a layer, then the layers that it passes through.
    std::vector<std::vector<std::string>> ignore;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Says which layers meet: all do, except "OnlyIgnoreUI" with "UI" and what the live LayerRules name.
class LayerMatrix : public SceneModule {
public:
    static LayerMatrix& Current() { return Scene::Current().Module<LayerMatrix>(); }

    bool Meet(const std::string& a, const std::string& b) const { return !Ignores(a, b) && !Ignores(b, a); }
    /// Changes whenever rules come or go.
    int Version() const { return version; }

private:
    friend class LayerRules;
    bool Ignores(std::string_view layer, std::string_view other) const;

    std::vector<const LayerRules*> rules;
    int version = 0;
};

} // namespace engine
