/*
 * Paints each part of a model that others may hold too, and makes a private copy before handing
 * out anything that can be changed. Drawing only reads the model.
 */
#include "engine/render/ModelView.h"

#include "engine/render/MeshPainter.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(ModelView);

Model::Part& ModelView::Part(std::string_view name)
{
    for (Model::Part& part : OwnModel().parts)
        if (part.name == name)
            return part;
    throw std::logic_error(node->Path() + " has no part named " + std::string(name));
}

Model& ModelView::OwnModel()
{
    // A count of 1 means this view is the sole owner, and null counts as 0 and gives an empty
    // model. If someone else takes the pointer later, the next call copies again, and references
    // from earlier calls stay with the old model.
    if (model.use_count() != 1)
        model = std::make_shared<Model>(model ? *model : Model());
    return *model;
}

void ModelView::Draw(Painter& painter) const
{
    if (model)
        for (const Model::Part& part : model->parts)
            MeshPainter::PaintBlended(painter, part.mesh, part.edges, part.surface);
}

void ModelView::DrawSolids(Painter& painter) const
{
    if (model)
        for (const Model::Part& part : model->parts)
            MeshPainter::PaintSolid(painter, part.mesh, part.edges, part.surface);
}

bool ModelView::HasGlass() const
{
    const auto isGlass = [](const Model::Part& part) { return part.surface.color.a < 1; };
    return model && std::any_of(model->parts.begin(), model->parts.end(), isGlass);
}

void ModelView::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    fields("model", model);
}

} // namespace engine
