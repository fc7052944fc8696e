/*
 * Copies a text's preferred size to its node, on assembly and on each update, and writes only a
 * size that differs.
 */
#include "engine/ui/TextFitter.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace engine {

REGISTER_COMPONENT(TextFitter);

void TextFitter::Fit()
{
    const Ref<Text> text = node->Get<Text>();
    const Vec2 size(text->wrap ? node->Size().x : text->PreferredSize().x, text->PreferredSize().y);
    if (size != node->Size())
        node->SetSize(size);
}

} // namespace engine
