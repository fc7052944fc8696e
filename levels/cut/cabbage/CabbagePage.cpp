#include "levels/cut/cabbage/CabbagePage.h"

#include "engine/core/Random.h"

namespace game {
namespace {

/// A leaf that has fallen has left the screen by then.
constexpr float fallenSeconds = 3;

} // namespace

REGISTER_COMPONENT(CabbagePage);
REGISTER_COMPONENT(CabbageController);

void CabbagePage::CheckWin()
{
    for (const Ref<Node>& child : node->Children()) {
        const Ref<CabbageController> leaf = child->Get<CabbageController>();
        if (leaf && !leaf->isOk)
            return;
    }
    Audio().PlayEFF("dishujiao");
    Win();
}

float CabbageController::DrawFallAngle() const
{
    return float(Random::Int(40, 44));
}

void CabbageController::OnSnapped()
{
    node->Destroy(fallenSeconds);
    node->GetAbove<CabbagePage>()->CheckWin();
}

} // namespace game
