#pragma once

#include "framework/Framework.h"

namespace game {

/// Plays an ambient loop from the first time its node is enabled until it is destroyed, which for a page is when its
/// level is left.
class AmbientLoop : public Controller {
public:
    std::string clip;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool isPlaying = false;
};

} // namespace game
