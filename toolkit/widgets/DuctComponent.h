#pragma once

#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

/// An accordion tube: copies of its child "center", each folded or stretched, between its children "up" and "down".
class DuctComponent : public Component {
public:
    SpritePtr ExpandSprite;
    SpritePtr FoldSprite;
    /// The number of segments.
    int Count = 5;
    /// All folded, and all stretched.
    float MinHeight = 0;
    float MaxHeight = 0;
    /// The height last asked for. The tube itself snaps to whole segments.
    float CurHeight = 0;
    /// The number of stretched segments is changing.
    Signal<> OnIndexChanged;

    void SetDuctHeight(float height);
    void AddDuctHeight(float height) { SetDuctHeight(CurHeight + height); }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    float HeightWith(int stretched) const;
    void Stack(int stretched);

    Ref<Node> up, down, center;
    int lastIndex = 0;
};

} // namespace game
