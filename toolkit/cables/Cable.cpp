/*
 * Draws a line through three nodes and lays it anew in each late update.
 */
#include "toolkit/cables/Cable.h"

#include "toolkit/helpers/UtilityHelper.h"

namespace game {

REGISTER_COMPONENT(Cable);

void Cable::Describe(Fields& fields)
{
    fields("start", start);
    fields("mid", mid);
    fields("end", end);
    fields("segments", segments);
    fields("line", line);
}

void Cable::OnStart()
{
    if (!line)
        line = node->Get<Line>();
    Render();
}

void Cable::Render()
{
    // An incomplete cable keeps whatever points its line had.
    if (!line || !start || !mid || !end)
        return;
    // The points below are world positions.
    line->isWorld = true;
    line->points = UtilityHelper::Bezier(mid->Position(), start->Position(), end->Position(), segments);
}

} // namespace game
