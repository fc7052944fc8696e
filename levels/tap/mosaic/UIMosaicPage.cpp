/*
 * Steps tiles through three colours and ends the level once they agree with their names. A tile's
 * isTrigger says whether its sprite's name contains the node's name; it is set at start and again
 * after a change in TriggerFunc, which then has the page look through the tiles.
 */
#include "levels/tap/mosaic/UIMosaicPage.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

const std::string spriteFolder = "atles/ui/page/check/mosaicPage/";
/// In the order in which a tile goes round.
const std::array<std::string, 3> colourNames{"img_mosaicpage_blue", "img_mosaicpage_yellow", "img_mosaicpage_black"};
constexpr int rowLength = 10;
constexpr int firstRow = 9;
constexpr int lastRow = 26;
constexpr int firstColumn = 5;

bool Shows(const SpritePtr& sprite, const std::string& name)
{
    return sprite && sprite->name.find(name) != std::string::npos;
}

} // namespace

REGISTER_COMPONENT(UIMosaicPage);
REGISTER_COMPONENT(MosaicController);

// The page

void UIMosaicPage::OnCreate()
{
    parentNode = node->Find("mosaicNode");
}

void UIMosaicPage::OnUpdate()
{
    FollowFinger();
}

void UIMosaicPage::CheckWin()
{
    for (const Ref<Node>& child : parentNode->Children()) {
        // Children without the component do not hold up the win.
        const Ref<DragTriggerComponent> tile = child->Get<DragTriggerComponent>();
        if (tile && !tile->isTrigger)
            return;
    }
    Win();
}

// A tile

void MosaicController::OnCreate()
{
    const int index = node->SiblingIndex();
    const int row = index / rowLength;
    const int column = index % rowLength;
    // The sibling index doubles as the place in the grid, so the order of the children matters: 97
    // is row 9, column 7, and can change, while 94 is column 4 and cannot.
    canClick = row >= firstRow && row <= lastRow && column >= firstColumn;
}

void MosaicController::OnStart()
{
    if (!sprites[0])
        for (std::size_t i = 0; i < sprites.size(); ++i)
            sprites[i] = Resources().Load<Sprite>(spriteFolder + colourNames[i]);
    DragTriggerComponent::OnStart();
    isTrigger = Shows(image->sprite, node->name);
}

void MosaicController::TriggerFunc()
{
    if (!canClick)
        return;
    const auto shown = std::ranges::find_if(sprites, [this](const SpritePtr& sprite) {
        return image->sprite && sprite && sprite->name == image->sprite->name;
    });
    // Yellow at 1 leads to 2, black at 2 wraps to 0, and a sprite that is none of the three goes
    // to blue.
    const std::size_t next = shown == sprites.end() ? 0 : (shown - sprites.begin() + 1) % sprites.size();
    image->sprite = sprites[next];
    tirggerSprite = sprites[next];
    isTrigger = Shows(image->sprite, node->name);
    node->KillTweens();
    // A punch cut short could leave the tile at an odd size.
    node->SetScale(1);
    node->PunchScale(0.2f, {.offset = Vec3(0.12f, 0.12f, 0), .vibrato = 6, .elasticity = 0.5f});
    Audio().PlayEFF("suliaokuai" + std::to_string(Random::Int(1, 3)));
    Vibrate(15, 0, 0.8f, 0.6f);
    page->CheckWin();
}

} // namespace game
