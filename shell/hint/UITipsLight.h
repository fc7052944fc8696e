#pragma once

#include "framework/Framework.h"

namespace engine {
class Line;
}

namespace game {

/// The bulb on a cord that offers a hint for a video.
class UITipsLight : public Controller {
public:
    Callback<> onPaid;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Line> lr;
    Ref<Node> head;
    Ref<Node> bulb;
};

} // namespace game
