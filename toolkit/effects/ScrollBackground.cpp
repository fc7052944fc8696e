#include "toolkit/effects/ScrollBackground.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(ScrollBackground);
REGISTER_COMPONENT(ScrollBackground2);

template <int Axis>
void TileScroller<Axis>::Describe(Fields& fields)
{
    fields("speed", speed);
}

template <int Axis>
void TileScroller<Axis>::OnCreate()
{
    tiles[0] = this->node->Find("bg1");
    tiles[1] = this->node->Find("bg2");
    tiles[2] = this->node->Find("bg3");
}

template <int Axis>
void TileScroller<Axis>::OnPhysicsStep()
{
    const float length = tiles[0]->Size()[Axis];
    for (const Ref<Node>& tile : tiles) {
        Vec2 place = tile->AnchoredPosition();
        place[Axis] -= speed;
        // A tile that has left is put back exactly two lengths on, so the three never drift apart.
        if (place[Axis] < -length)
            place[Axis] = 2 * length;
        tile->SetAnchoredPosition(place);
    }
}

template class TileScroller<0>;
template class TileScroller<1>;

} // namespace game
