/*
 * Filters layers by name for queries, and works out from the live rules which layers pass through
 * each other.
 */
#include "engine/physics/Layers.h"

#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(LayerRules);

// A layer named in both lists is refused.
bool LayerFilter::Accepts(const std::string& layer) const
{
    return (only.empty() || std::ranges::count(only, layer) > 0) && std::ranges::count(except, layer) == 0;
}

void LayerRules::Describe(Fields& fields)
{
    fields("ignore", ignore);
}

void LayerRules::OnEnable()
{
    LayerMatrix::Current().rules.push_back(this);
    ++LayerMatrix::Current().version;
}

void LayerRules::OnDisable()
{
    std::erase(LayerMatrix::Current().rules, this);
    ++LayerMatrix::Current().version;
}

// Looks one way only: by the entry {"Ball", "Jar"}, Ball ignores Jar but not the reverse, which is
// why Meet asks twice.
bool LayerMatrix::Ignores(std::string_view layer, std::string_view other) const
{
    for (const LayerRules* rule : rules)
        for (const auto& entry : rule->ignore)
            if (!entry.empty() && entry.front() == layer &&
                std::find(entry.begin() + 1, entry.end(), other) != entry.end())
                return true;
    return layer == "OnlyIgnoreUI" && other == "UI";
}

} // namespace engine
