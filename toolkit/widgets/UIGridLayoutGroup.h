#pragma once

#include "engine/ui/Layout.h"
#include "framework/Framework.h"

namespace game {

/// A grid that, once at its start, makes the gaps between its cells and at its edges equal.
class UIGridLayoutGroup : public GridLayout {
protected:
    void OnStart() override;
};

} // namespace game
