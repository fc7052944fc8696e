#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Model.h"

namespace engine {

/// Shows a model, lit by one soft light.
class ModelView : public Drawable {
public:
    ModelPtr model;

    /// A part of its own copy of the model, whose surface may be changed and whose vertices may be moved.
    /// Throws when there is none of that name.
    Model::Part& Part(std::string_view name);
    /// The whole of that copy.
    Model& OwnModel();

    void Draw(Painter& painter) const override;
    bool HasSolids() const override { return true; }
    void DrawSolids(Painter& painter) const override;
    bool HasGlass() const override;
    Bounds LocalBounds() const override { return model ? model->GetBounds() : Bounds(); }
    void Describe(Fields& fields) override;
};

} // namespace engine
