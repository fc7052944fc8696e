#pragma once

#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

class UIMainPage;

/// The screen after the last level: someone is typing away at more of them.
class MainLastPage : public Controller {
public:
    std::vector<SpritePtr> bubbleSprites;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine ClatterKeys();
    Routine BlowBubbles();
    /// Null while the whole pool is in flight.
    Ref<Image> TakeBubble();
    void Launch(Ref<Image> bubble);

    Ref<UIMainPage> page;
    /// The hidden model of the bubbles, which stands where they start.
    Ref<Node> icon;
    std::vector<Ref<Image>> bubbleImgs;
};

} // namespace game
