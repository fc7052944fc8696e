/*
 * Puts a text from the language table on the node's `Text`, with the font that the same table
 * names.
 */
#include "framework/localization/LocalizationComponent.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationSystem.h"
#include "framework/resources/IResourceSystem.h"

namespace VaskFramework {

REGISTER_COMPONENT(LocalizationComponent);

void LocalizationComponent::SetLocalization(const std::string& localText)
{
    const auto localization = GetSystem<ILocalizationSystem>();
    // Tested first because `at` below throws for an absent key.
    if (!localization || !localization->languageDict().contains(localText))
        return;
    const auto& texts = localization->languageDict();
    const Ref<Text> element = node->Get<Text>();
    element->text = texts.at(localText);

    // Fonts are ordinary table entries: "/font" with the value "a" loads "fonts/a". Without the
    // entry or the asset, the element keeps its font.
    if (const auto fontName = texts.find(isTMP ? "/tmpFont" : "/font"); fontName != texts.end())
        if (auto font = Resources().Load<Font>("fonts/" + fontName->second))
            element->font = std::move(font);
}

void LocalizationComponent::Describe(Fields& fields)
{
    fields("isTMP", isTMP);
    fields("localizationText", localizationText);
}

} // namespace VaskFramework
