#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class Image;
}

namespace game {

/// A jungle in which chameleons hide, each in the colours of what it sits on. Every one tapped flies to the icon
/// above and fills the bar; the seventeenth to arrive wins.
class FindChameleonPage : public UILevel {
public:
    /// Starts the flight of a found chameleon to the icon.
    void FlyToProgress(Ref<Node> target);

protected:
    void OnCreate() override;

private:
    void Count();

    Ref<Image> fill;
    /// The icon, with its picture "Image" and the mark "True".
    Ref<Node> icon;
    /// The chameleons that have reached the icon.
    int chameleonCount = 0;
};

/// A chameleon, which the release of a press on its collider finds.
class FindChameleonController : public Controller, public ColliderPointerHandler {
public:
    void OnColliderRelease(const PointerEvent& eventData) override;

protected:
    void OnCreate() override;

private:
    Ref<FindChameleonPage> page;
    bool isOK = false;
};

} // namespace game
