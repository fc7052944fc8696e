#pragma once

#include "engine/effects/Line.h"
#include "framework/Framework.h"

namespace game {

/// A cable drawn as a line: a quadratic curve from `start` to `end`, bent towards `mid`, sampled at `segments` equal
/// steps of the curve's parameter. With `end` on a plug the cable follows it wherever it is carried.
class Cable : public Controller {
public:
    Ref<Node> start;
    Ref<Node> mid;
    Ref<Node> end;
    int segments = 30;
    /// Its own node's line unless set.
    Ref<Line> line;

    void Describe(Fields& fields) override;
    /// Lays the line along the curve as its three points stand now.
    void Render();

protected:
    void OnStart() override;
    /// After the frame's motion, so that the cable never lags behind its plug.
    void OnLateUpdate() override { Render(); }
};

} // namespace game
