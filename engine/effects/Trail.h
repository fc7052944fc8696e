#pragma once

#include "engine/effects/Line.h"

namespace engine {

/// A line from its node back along the way that the node has lately come.
class Trail : public Line {
public:
    /// How long a stretch lasts.
    float seconds = 0.2f;
    /// While false, it only shrinks.
    bool isEmitting = true;

    void Clear();
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { Clear(); }
    void OnLateUpdate() override;

private:
    /// When each of the points was laid.
    std::vector<double> times;
};

} // namespace engine
