#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// A dial: the target turns by as much as the finger has gone round it since the grab.
class STurnAroundComponent : public Controller, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnStart() override;

    /// Its own node unless set.
    Ref<Node> target;

private:
    Vec3 beginEuler;
    float offsetZ = 0;
    bool isFirst = true;
};

} // namespace game
